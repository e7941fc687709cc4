#pragma once

#include <optional>

#include "foundation/records/Currency.h"

namespace Engine {
class Fields;
}

namespace Velmora {

enum class PropType { Currency = 1, CashExpress = 2 };

/// One thing to grant, and how much of it.
struct RewardItem {
    Velmora::PropType PropType{};
    int RewardId = 0;  ///< The Currency, for a reward of that type.
    std::optional<CurrencyAmount> RewardAmount;

    bool IsCashReward() const { return Is(Currency::Cash); }
    bool IsCoinsReward() const { return Is(Currency::Coins); }
    bool IsTicketsReward() const { return Is(Currency::GoldTickets); }
    bool IsCashExpressReward() const { return PropType == PropType::CashExpress; }
    bool IsEmptyReward() const { return !RewardAmount; }

    /// The amount of a cash reward. Throws for any other.
    const BigNumber& CashAmount() const { return std::get<BigNumber>(RewardAmount.value()); }
    /// The amount of a reward other than cash. Throws for any other.
    int Count() const { return std::get<int>(RewardAmount.value()); }

    void Describe(Engine::Fields& fields);

private:
    bool Is(Currency currency) const {
        return PropType == PropType::Currency && RewardId == static_cast<int>(currency);
    }
};

}  // namespace Velmora
