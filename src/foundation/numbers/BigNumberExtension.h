#pragma once

#include <string>

#include "foundation/numbers/BigNumber.h"

/// Constant amounts, and ways to show an amount other than BigNumber::ToString.
namespace Velmora::BigNumberExtension {

inline constexpr BigNumber zero;
inline constexpr BigNumber one{1};

/// Without decimals, rounded down: "999", "1,500", "12M".
std::string ToFloorShortString(const BigNumber& bigNumber);

/// The amount raised to a whole number while it is below a million.
BigNumber AngelRepesentNumber(const BigNumber& bigNumber);

/// Three digits, or more where the whole part needs them: "1.50", "12.3", "1,234".
std::string DoubleTo3LengthStr(double tmpNumber);

}  // namespace Velmora::BigNumberExtension
