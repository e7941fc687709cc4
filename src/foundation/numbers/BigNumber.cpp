/*
 * Does arithmetic on amounts far beyond a double by keeping a mantissa apart from a count of
 * thousands. Operations combine the two fields and mostly store the result through SetNumber,
 * whose constructor calls Rebalanced when the mantissa is out of range. Finite bounds the mantissa
 * on the way, so that the balancing loops end.
 */
#include "foundation/numbers/BigNumber.h"

#include <limits>
#include <stdexcept>

#include "engine/fields/Fields.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/tables/DataManager.h"

namespace Velmora {
namespace {

constexpr int DigitsPerUnit = 3;

double Finite(double value) {
    constexpr double Largest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
}

}  // namespace

BigNumber BigNumber::Rebalanced(double number, int units) {
    BigNumber result;
    // Set field by field, because the constructor that takes a number balances and could call back
    // here without end.
    result.number = number;
    result.units = std::clamp(units, -MaxUnits, MaxUnits);
    result.FixNumberLowerThan1000();

    if (result.number <= 0 && result.units > 0) {
        // Such a mantissa never reaches 1, so all of its units go at once.
        result.number = Finite(result.RevertToDouble());
        result.units = 0;
    }
    while (result.number < 1 && result.units > 0) {
        result.number *= UnitSize;
        --result.units;
    }
    return result;
}

void BigNumber::FixNumberLowerThan1000() {
    // Needed before the loop, since infinity divided by 1000 stays infinite. A mantissa of
    // 1,500,000 leaves the loop as 1.5 with 2 more units.
    number = Finite(number);
    while (number >= UnitSize) {
        number /= UnitSize;
        units = std::min(units + 1, MaxUnits);
    }
}

BigNumber BigNumber::OverflowingProduct(BigNumber left, BigNumber right) {
    // Balancing first shrinks large mantissas: 1e200 is about 100 at 66 units, and its square is
    // 10,000 at 132, balanced to 10 at 133.
    left.BalanceUnits();
    right.BalanceUnits();
    return Rebalanced(left.number * right.number, left.units + right.units);
}

BigNumber& BigNumber::Add(double num) {
    BigNumber addend;
    addend.number = Finite(num);
    return Add(addend);
}

BigNumber& BigNumber::Minus(BigNumber minusNumber) {
    BalanceUnits();
    minusNumber.BalanceUnits();
    if (minusNumber >= *this) return SetNumber(0);

    // Not negative, since the larger of two balanced amounts has at least as many units. For 2 at
    // 2 units minus 500 at 1 unit it is 1, and 2 - 500 * 0.001 = 1.5.
    const int gap = units - minusNumber.units;
    if (gap > Max_UNITS_D_VALUE) return *this;
    return SetNumber(std::max(0.0, number - minusNumber.number * GapScale(gap)), units);
}

BigNumber& BigNumber::Divide(BigNumber timesNum) {
    if (timesNum.number == 0) throw std::domain_error("An amount was divided by zero");
    SetNumber(number / timesNum.number, std::min(units - timesNum.units, MaxUnits));
    if (units < 0) Reset();
    return *this;
}

BigNumber& BigNumber::Sqrt() {
    number = Finite(number);
    if (number <= 0) return SetNumber(0);

    // The root halves the decimal exponent, so an odd one first gives a digit to the mantissa.
    int exponent = DigitsPerUnit * units;
    // 4 at 1 unit has exponent 3: it becomes 40 with exponent 2, and the root is sqrt(40) * 10 =
    // 63.2, that of 4000.
    if (exponent % 2 != 0) {
        number = Finite(number * 10);
        --exponent;
    }
    exponent /= 2;
    units = std::max(0, exponent / DigitsPerUnit);
    number = std::sqrt(number) * std::pow(10.0, exponent - units * DigitsPerUnit);
    return *this;
}

BigNumber& BigNumber::SmallNumberToInt() {
    if (units == 0) number = std::floor(number);
    return *this;
}

void BigNumber::BigNumberPow(double x, double y, BigNumber& bigNumber) {
    x = Finite(x);
    y = Finite(y);

    // Halve the exponent until a double holds the power, then square it back up as an amount.
    int squarings = 0;
    // Only for x > 0: a fractional power of a negative x is NaN, and halving a negative y does not
    // make a power of 0 finite.
    while (x > 0 && std::isinf(std::pow(x, y))) {
        y /= 2;
        ++squarings;
    }
    bigNumber.SetNumber(std::pow(x, y));
    for (; squarings > 0; --squarings) bigNumber.Times(bigNumber);
}

double BigNumber::RevertToDouble() const {
    // With enough units the power is infinite, and 0 times infinity would be NaN.
    return number == 0 ? 0 : number * std::pow(UnitSize, units);
}

float BigNumber::Divide01(BigNumber divide) const {
    if (BigNumber() >= divide) return 1;
    const BigNumber part = Clone();
    divide.BalanceUnits();

    const int gap = part.units - divide.units;
    if (gap > 0) return 1;
    // For mantissas in [1, 1000), a share two units down is below 0.001 and counts as 0. One unit
    // down, `whole` is scaled: 500 of 2 at 1 unit is 500 / 2000 = 0.25.
    if (gap < -1) return 0;
    const double whole = gap == 0 ? divide.number : divide.number * UnitSize;
    return static_cast<float>(std::clamp(part.number / whole, 0.0, 1.0));
}

bool BigNumber::IsZero() const {
    // A negative amount without units counts as zero too.
    return units == 0 && number < std::numeric_limits<float>::denorm_min();
}

std::string BigNumber::ToString() const {
    if (units == 0) return FormatNumber(number, "#,0.##");
    if (units == 1) return FormatNumber(number * UnitSize, "#,0");
    return FormatNumber(number, "#,0.###") + DataManager::Instance().GetUnitStr(units);
}

void BigNumber::Describe(Engine::Fields& fields) {
    fields.Optional("number", number);
    fields.Optional("units", units);
    // Units read here bypass the constructor's clamp; the range keeps the sum of two of them
    // within an int.
    if (fields.Reading() && (units < -MaxUnits || units > MaxUnits)) fields.Fail("the amount is out of range");
}

}  // namespace Velmora
