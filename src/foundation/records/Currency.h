#pragma once

#include <variant>

#include "foundation/numbers/BigNumber.h"

namespace Velmora {

/// What the player pays with. The values are in reward strings and in the save file.
enum class Currency {
    Cash = 1,
    Coins = 2,  ///< Shown as diamonds.
    GoldTickets = 3,
};

/// A BigNumber of cash, or a count of anything else.
using CurrencyAmount = std::variant<int, BigNumber>;

}  // namespace Velmora
