/*
 * Checks arithmetic, comparison and display of amounts held as a number times a power of 1000,
 * where units is the exponent. Results are compared in balanced form, with number and units both
 * matching, so a right value in the wrong unit fails. One test feeds extreme and non-finite input
 * through the operations and requires a finite result within the unit limit.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gmock/gmock.h>

#include "foundation/numbers/BigNumber.h"
#include "foundation/numbers/BigNumberExtension.h"
#include "support/game/TestTables.h"

namespace Velmora {
namespace {

using Testing::LoadTestTables;

constexpr double Infinity = std::numeric_limits<double>::infinity();

MATCHER_P2(IsAmount, number, units, "") {
    *result_listener << "which is " << arg.number << " at unit " << arg.units;
    // The tolerance is relative, so an expected 0 has to be met exactly.
    return arg.units == units && std::abs(arg.number - number) <= 1e-11 * std::abs(number);
}

// Sets the fields directly and so skips the balancing that the constructor does.
BigNumber Unbalanced(double number, int units) {
    BigNumber amount;
    amount.number = number;
    amount.units = units;
    return amount;
}

TEST(BigNumber, BalancesInBothDirections) {
    EXPECT_THAT(BigNumber(1234567), IsAmount(1.234567, 2));
    EXPECT_THAT(BigNumber(0.5, 1), IsAmount(500, 0));
    // Units do not go below 0, so half stays 0.5 at unit 0.
    EXPECT_THAT(BigNumber(0.0005, 1), IsAmount(0.5, 0));
    EXPECT_THAT(BigNumber(0, 7), IsAmount(0, 0));
    // Negative amounts are brought to unit 0 instead of being kept short.
    EXPECT_THAT(BigNumber(-2, 2), IsAmount(-2e6, 0));
}

TEST(BigNumber, AddsAcrossUnits) {
    EXPECT_THAT(BigNumber(999).Add(BigNumber(1)), IsAmount(1, 1));
    EXPECT_THAT(BigNumber(5).Add(BigNumber(2, 1)), IsAmount(2.005, 1));
    EXPECT_THAT(BigNumber(2, 2).Add(5000), IsAmount(2.005, 2));
    // Nearly 500 units apart, the smaller amount is lost.
    EXPECT_THAT(BigNumber(2, 500).Add(BigNumber(999, 3)), IsAmount(2, 500));
}

TEST(BigNumber, SubtractsDownToZeroAndNotAcrossAWideGap) {
    EXPECT_THAT(BigNumber(5, 3).Minus(BigNumber(2)), IsAmount(4.999999998, 3));
    // Plain subtraction of 999e-18 would still change the last bit of 5, so exact equality shows
    // that the smaller amount was skipped.
    EXPECT_EQ(BigNumber(5, 6).Minus(BigNumber(999)).number, 5);
    EXPECT_THAT(BigNumber(1, 1).Minus(BigNumber(250)), IsAmount(750, 0));
    EXPECT_THAT(BigNumber(7, 2).Minus(BigNumber(7, 2)), IsAmount(0, 0));
    // The result stops at zero and does not go negative.
    EXPECT_THAT(BigNumber(7).Minus(BigNumber(9)), IsAmount(0, 0));
}

TEST(BigNumber, MultipliesDividesAndTakesRoots) {
    EXPECT_THAT(BigNumber(500, 2).Times(BigNumber(4, 3)), IsAmount(2, 6));
    EXPECT_THAT(BigNumber(2, 4).Times(1e-7), IsAmount(200, 1));
    // 500 times 1e308 overflows a double, so the factor has to be brought into units before the
    // numbers are multiplied. The product 5e313 is 50 at unit 104.
    EXPECT_THAT(BigNumber(500, 1).Times(1e308), IsAmount(50, 104));
    EXPECT_THAT(BigNumber(1, 3).Divide(BigNumber(4, 1)), IsAmount(250, 1));
    // 5 divided by 2000 gives zero, not 0.0025.
    EXPECT_THAT(BigNumber(5).Divide(BigNumber(2, 1)), IsAmount(0, 0));
    EXPECT_THROW(BigNumber(5).Divide(BigNumber()), std::domain_error);
    EXPECT_THAT(BigNumber(4, 1).Sqrt(), IsAmount(std::sqrt(4000), 0));
    EXPECT_THAT(BigNumber(1, 2).Sqrt(), IsAmount(1, 1));
    EXPECT_THAT(BigNumber(9, 4).Sqrt(), IsAmount(3, 2));
    // An odd unit has no whole half, so one factor of 1000 moves into the number: the root of 1600
    // at unit 4 is 40 at unit 2.
    EXPECT_THAT(BigNumber(1.6, 5).Sqrt(), IsAmount(40, 2));
}

TEST(BigNumber, GivesItsShareOfAnother) {
    EXPECT_EQ(BigNumber(500).Divide01(BigNumber(2, 1)), 0.25f);
    EXPECT_EQ(BigNumber(1, 4).Divide01(BigNumber(2, 4)), 0.5f);
    EXPECT_EQ(BigNumber(5).Divide01(BigNumber(2, 2)), 0);
    // The share is capped at 1, and nothing out of nothing counts as 1 too.
    EXPECT_EQ(BigNumber(5, 2).Divide01(BigNumber(2)), 1);
    EXPECT_EQ(BigNumber().Divide01(BigNumber()), 1);
}

TEST(BigNumber, OnlyStrictComparisonsHaveATolerance) {
    const BigNumber one(1);
    const BigNumber aHairMore(1.00005);
    EXPECT_FALSE(aHairMore > one);
    EXPECT_FALSE(one < aHairMore);
    EXPECT_TRUE(aHairMore >= one);
    // This amount is neither greater than one nor at most one, so do not replace one comparison by
    // the negation of the other.
    EXPECT_FALSE(aHairMore <= one);
    EXPECT_TRUE(BigNumber(1, 2) > BigNumber(999, 1));
    // Compared as 4 at unit 1; by unit alone the 3 would win.
    EXPECT_TRUE(Unbalanced(4000, 0) > BigNumber(3, 1));
}

TEST(BigNumber, PowersAreRightFarBeyondTheRangeOfADouble) {
    for (const double base : {1.0001, 1.07, 1.15, 2.5, 999.0}) {
        for (const double exponent : {0.0, 1.0, 999.0, 1001.0, 123456.0, 1e7}) {
            BigNumber power;
            BigNumber::BigNumberPow(base, exponent, power);
            // The powers are too large for a double, so their logarithms are compared. Each unit
            // adds 3 to the logarithm.
            EXPECT_NEAR(std::log10(power.number) + 3.0 * power.units, exponent * std::log10(base), 1e-7)
                << base << "^" << exponent;
        }
    }
}

TEST(BigNumber, NoOperationLeavesAMantissaThatIsNotFinite) {
    const double hostile[] = {0, -1, 5e-324, 1, 1e308, -1e308, Infinity, -Infinity, std::nan("")};
    const int units[] = {-3, 0, 200, BigNumber::MaxUnits};
    for (const double a : hostile) {
        for (const double b : hostile) {
            for (const int unit : units) {
                const BigNumber left(a, unit);
                // The left side goes through the constructor and the right side keeps its raw
                // fields, so operations meet both forms.
                const BigNumber right = Unbalanced(b, unit);
                BigNumber power;
                BigNumber::BigNumberPow(a, b, power);
                // Each operation on left gets its own clone, so one that changes its object cannot
                // affect the next. Division by zero throws and is left out here.
                const BigNumber results[] = {
                    left.Clone().Add(right),   left.Clone().Add(b),
                    left.Clone().Minus(right), left.Clone().Times(right),
                    left.Clone().Times(b),     b == 0 ? left : left.Clone().Divide(right),
                    BigNumber(right).Sqrt(),   power,
                };
                for (const BigNumber& result : results) {
                    EXPECT_TRUE(std::isfinite(result.number)) << a << ", " << b << " at unit " << unit;
                    EXPECT_LE(std::abs(result.units), BigNumber::MaxUnits);
                }
            }
        }
    }
}

TEST(BigNumber, ShowsAnAbbreviationFromMillionsOn) {
    LoadTestTables();
    EXPECT_EQ(BigNumber().ToString(), "0");
    EXPECT_EQ(BigNumber(999.5).ToString(), "999.5");
    EXPECT_EQ(BigNumber(1.5, 1).ToString(), "1,500");
    EXPECT_EQ(BigNumber(12.3456, 2).ToString(), "12.346M");
    // The unit is chosen before rounding, so this shows 1,000M and does not move on to the next
    // abbreviation.
    EXPECT_EQ(BigNumber(999.9996, 2).ToString(), "1,000M");
    EXPECT_EQ(BigNumber(7, 5).ToString(), "7aa");
    // No abbreviation exists this far up, so the number stands alone.
    EXPECT_EQ(BigNumber(7, 5000).ToString(), "7");

    // Ordinary rounding would give 2,000 here; this form cuts the fraction off.
    EXPECT_EQ(BigNumberExtension::ToFloorShortString(BigNumber(1999.9)), "1,999");
    EXPECT_EQ(BigNumberExtension::ToFloorShortString(BigNumber(12.9, 3)), "12B");
}

}  // namespace
}  // namespace Velmora
