#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace Engine {
class Fields;
}

namespace Velmora {

/// An amount of cash or officers: `number` x 1000^`units`.
///
/// A plain value. Its operations change it in place and return it, so work on a copy of whatever must stay as it is:
/// `BigNumber cost = price.Clone().Times(discount);`
///
/// No operation leaves an infinite or NaN mantissa: an infinite operand counts as the largest double, a result that
/// is no number becomes 0, and `units` stops at MaxUnits.
class BigNumber {
public:
    /// The largest gap in units over which Minus still subtracts.
    static constexpr int Max_UNITS_D_VALUE = 5;
    /// Far above anything that play can reach, and low enough that arithmetic on `units` cannot overflow.
    static constexpr int MaxUnits = 100'000'000;

    double number = 0;
    int units = 0;

    constexpr BigNumber() = default;
    /// The balanced form of `num` x 1000^`unit`.
    constexpr explicit BigNumber(double num, int unit = 0) : number(num), units(unit) { BalanceUnits(); }

    BigNumber& SetNumber(double num, int unit = 0) { return *this = BigNumber(num, unit); }
    BigNumber& SetNumber(const BigNumber& num) { return *this = num.Clone(); }
    void Reset() { *this = BigNumber(); }
    /// A balanced copy.
    [[nodiscard]] BigNumber Clone() const { return BigNumber(number, units); }

    BigNumber& Add(BigNumber addNumber);
    BigNumber& Add(double num);
    /// Never goes below 0.
    BigNumber& Minus(BigNumber minusNumber);
    BigNumber& Times(double timesNum);
    BigNumber& Times(BigNumber timesNum);
    /// A divisor with more units than this amount gives 0. Throws std::domain_error for a divisor of 0.
    BigNumber& Divide(BigNumber timesNum);
    /// Leaves the result unbalanced. The root of a negative amount is 0.
    BigNumber& Sqrt();
    /// Drops the fraction of an amount below 1000.
    BigNumber& SmallNumberToInt();
    /// Writes x^y to `bigNumber`, also where it is beyond the range of a double.
    static void BigNumberPow(double x, double y, BigNumber& bigNumber);

    /// Brings the mantissa into [1, 1000); only an amount without units stays below 1.
    constexpr void BalanceUnits() {
        if (!IsBalanced()) *this = Rebalanced(number, units);
    }
    /// The upward half of balancing.
    void FixNumberLowerThan1000();

    /// Infinite for an amount beyond the range of a double.
    double RevertToDouble() const;
    /// This amount's share of `divide`, within 0..1; 1 when `divide` is not above 0.
    float Divide01(BigNumber divide) const;
    bool IsZero() const;
    /// Whether the mantissa alone is above 1. To ask "is there any?", use IsZero.
    bool IsPositive() const { return number > 1.0; }
    /// Equal units, and mantissas less than 0.0001 apart.
    bool ExactEquals(const BigNumber& value) const {
        return units == value.units && std::abs(number - value.number) < EqualityTolerance;
    }
    /// Despite its name, also true for an equal amount.
    bool IsBiggerThan(const BigNumber& current) const;

    /// `>=` and `<=` are exact, while `>` and `<` are false for amounts that are ExactEquals.
    bool operator>=(const BigNumber& other) const { return IsBiggerThan(other); }
    bool operator<=(const BigNumber& other) const { return other.IsBiggerThan(*this); }
    bool operator>(const BigNumber& other) const { return !ExactEquals(other) && IsBiggerThan(other); }
    bool operator<(const BigNumber& other) const { return other > *this; }

    /// What a label shows: "999.5", "1,500", "12.346M".
    std::string ToString() const;

    void Describe(Engine::Fields& fields);

private:
    static constexpr double UnitSize = 1000;
    static constexpr double EqualityTolerance = 0.0001;

    /// 0.001^gap for every gap at which a double still holds it.
    static constexpr auto GapScales = [] {
        std::array<double, 108> scales{};
        long double scale = 1;
        for (double& entry : scales) {
            entry = static_cast<double>(scale);
            scale *= 0.001;
        }
        return scales;
    }();

    static double GapScale(int gap) {
        const auto index = static_cast<std::size_t>(gap);
        return index < GapScales.size() ? GapScales[index] : 0;
    }

    constexpr bool IsBalanced() const { return number >= 1 ? number < UnitSize : units == 0 && number >= 0; }
    static BigNumber Rebalanced(double number, int units);
    static BigNumber OverflowingProduct(BigNumber left, BigNumber right);
};

// Adding, multiplying and comparing run many times a frame, so their usual paths are inline.

inline BigNumber& BigNumber::Add(BigNumber addNumber) {
    if (units > addNumber.units) return SetNumber(number + addNumber.number * GapScale(units - addNumber.units), units);
    return SetNumber(addNumber.number + number * GapScale(addNumber.units - units), addNumber.units);
}

inline BigNumber& BigNumber::Times(double timesNum) {
    const double product = number * timesNum;
    if (!std::isfinite(product)) return *this = OverflowingProduct(*this, BigNumber(timesNum));
    return SetNumber(product, units);
}

inline BigNumber& BigNumber::Times(BigNumber timesNum) {
    const double product = number * timesNum.number;
    if (!std::isfinite(product)) return *this = OverflowingProduct(*this, timesNum);
    return SetNumber(product, std::clamp(units + timesNum.units, -MaxUnits, MaxUnits));
}

inline bool BigNumber::IsBiggerThan(const BigNumber& current) const {
    const BigNumber left = Clone();
    const BigNumber right = current.Clone();
    return left.units != right.units ? left.units > right.units : left.number >= right.number;
}

}  // namespace Velmora
