#pragma once

#include <string>

#include "foundation/numbers/BigNumber.h"

/// Constant amounts, and further ways to show an amount.
namespace Velmora::BigNumberExtension {

inline constexpr BigNumber zero;
inline constexpr BigNumber one{1};

/// Without decimals, rounded down: "999", "1,500", "12M".
std::string ToFloorShortString(const BigNumber& bigNumber);

// Other names for BigNumber::ToString.
std::string GetBigNumberStrNoDecimal(const BigNumber& bigNumber);
std::string AngelNumber(const BigNumber& bigNumber);
std::string Get3LengthNum(const BigNumber& bigNumber);
std::string Get3DecimalsNum(const BigNumber& bigNumber);

/// The amount raised to a whole number while it is below a million.
BigNumber AngelRepesentNumber(const BigNumber& bigNumber);

/// Three digits, or more where the whole part needs them: "1.50", "12.3", "1,234".
std::string DoubleTo3LengthStr(double tmpNumber);

}  // namespace Velmora::BigNumberExtension
