/*
 * Turns amounts into display text and rounds small ones up. An amount whose units are 0 or 1 is
 * handled as a plain double, and from 2 on as a number with a unit text behind it.
 */
#include "foundation/numbers/BigNumberExtension.h"

#include <cmath>

#include "foundation/numbers/NumberText.h"
#include "foundation/tables/DataManager.h"

namespace Velmora::BigNumberExtension {

std::string ToFloorShortString(const BigNumber& bigNumber) {
    // 999.9 gives "999" and 1500 gives "1,500". From units 2 on only the number is floored, so
    // 12.9 gives "12" plus the unit text.
    if (bigNumber.units == 0 || bigNumber.units == 1) {
        return FormatNumber(std::floor(bigNumber.RevertToDouble()), "#,0");
    }
    return FormatNumber(std::floor(bigNumber.number), "#,0") + DataManager::Instance().GetUnitStr(bigNumber.units);
}

std::string GetBigNumberStrNoDecimal(const BigNumber& bigNumber) {
    return bigNumber.ToString();
}

std::string AngelNumber(const BigNumber& bigNumber) {
    return bigNumber.ToString();
}

std::string Get3LengthNum(const BigNumber& bigNumber) {
    return bigNumber.ToString();
}

std::string Get3DecimalsNum(const BigNumber& bigNumber) {
    return bigNumber.ToString();
}

BigNumber AngelRepesentNumber(const BigNumber& bigNumber) {
    constexpr BigNumber Million(1, 2);
    // Narrowing to float before rounding up drops tiny excesses: 1234.00001 becomes 1234 and not
    // 1235.
    if (bigNumber < Million) return BigNumber(std::ceil(static_cast<float>(bigNumber.RevertToDouble())));
    return bigNumber.Clone();
}

std::string DoubleTo3LengthStr(double tmpNumber) {
    if (tmpNumber < 10) return FormatNumber(tmpNumber, "#,0.00");
    if (tmpNumber < 100) return FormatNumber(tmpNumber, "#,0.0");
    return FormatNumber(tmpNumber, "#,0");
}

}  // namespace Velmora::BigNumberExtension
