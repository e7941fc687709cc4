/*
 * Checks how numbers become text, how text becomes numbers and how doubles become integers. Bad
 * patterns and places throw, unreadable numbers give an empty result, and conversions to integers
 * saturate. Halves differ between the parts: formatting sends them away from zero, RoundToInt to
 * the even neighbour.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/numbers/BigNumber.h"
#include "foundation/numbers/NumberParsing.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"

namespace Velmora {
namespace {

// Rounding can carry into a new digit, as in 999.999 to 1,000, and a negative value that rounds to
// zero loses its sign. G2 limits the significant digits but never cuts whole ones, so 777 stays
// whole.
TEST(NumberText, FollowsEachPattern) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1234567.8915, "#,0.###", "1,234,567.892"},
        {0, "#,0.##", "0"},
        {1.005, "#,0.##", "1.01"},  // The nearest double is a little less than 1.005.
        {2.5, "#,0", "3"},
        {999.999, "#,0.##", "1,000"},
        {0.005, "0.##", "0.01"},
        {0.0004, "0.##", "0"},
        {-0.004, "0.00", "0.00"},
        {-1234.5, "N0", "-1,235"},
        {7.77, ".##", "7.77"},
        {0.5, ".##", ".5"},
        {0.574, "0%", "57%"},
        {0.1, "P0", "10%"},
        {30.5, "F2", "30.50"},
        {1e18, "F0", "1000000000000000000"},
        {1.55, "G2", "1.6"},
        {9.96, "G2", "10"},
        {0.0125, "G2", "0.013"},
        {777, "G2", "777"},
        {0.1 + 0.2, "G0", "0.3"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    EXPECT_THROW(FormatNumber(1, "X2"), std::invalid_argument);
}

TEST(NumberText, FillsNumberedPlaces) {
    // Doubled braces are literal, so {{{2}}} is a brace, the third argument and a brace: {12}. A
    // place may be used twice and in any order.
    EXPECT_EQ(FormatText("{1} x{0:G2} {{{2}}} {1}", 1.5, "Speed", 12), "Speed x1.5 {12} Speed");
    // The float must print as 4.99, without the stray digits it would show when widened to a
    // double.
    EXPECT_EQ(FormatText("{0} for ${1}", BigNumber(1500), 4.99f), "1,500 for $4.99");
    EXPECT_THROW(FormatText("{1}", 5), std::invalid_argument);
    EXPECT_THROW(FormatText("{0", 5), std::invalid_argument);
}

TEST(NumberParsing, TakesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +42\t"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    // The last text is one above the largest 32-bit integer; it is refused, not clamped.
    for (const char* text : {"", " ", "1.5", "4x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;

    EXPECT_EQ(ParseDouble(" 1,234.5 "), 1234.5);
    EXPECT_EQ(ParseDouble("1.5E+3"), 1500);
    for (const char* text : {"", "1.2,3", "inf", "nan", "1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
}

TEST(Rounding, SaturatesAndSendsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(CeilToInt(1e300), std::numeric_limits<int>::max());
    // 2 to the power 63 is one more than the largest 64-bit integer, so a plain cast would be
    // undefined.
    EXPECT_EQ(TruncateToInt<std::int64_t>(0x1p63), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TruncateToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace Velmora
