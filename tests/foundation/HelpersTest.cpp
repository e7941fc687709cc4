/*
 * Checks the small helpers for dates, versions, random draws, stored preferences and play time,
 * mostly at their limits. The plain tests need no surroundings, while the others take their clock,
 * random source or preferences from a shared fixture. The aliases give those fixtures a suite name
 * of their own, since TEST_F names the suite after the class it is given.
 */
#include <set>

#include "foundation/numbers/CalculateUtil.h"
#include "foundation/random/EnumerableExtension.h"
#include "foundation/random/RandomUtils.h"
#include "foundation/save/PlayerPrefsHelper.h"
#include "foundation/startup/PlayTime.h"
#include "foundation/tables/RewardConfigs.h"
#include "foundation/time/TimeUtils.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using namespace std::chrono_literals;
using Draws = Testing::PlatformTest;
using TypedPreferences = Testing::EngineTest;
using PlayTimeCount = Testing::EngineTest;

// A mistyped date throws here instead of passing some other time on to a test.
DateTime At(std::string_view text) {
    return TimeUtils::ParseInvariant(text).value();
}

TEST(TimeUtils, CountsCalendarDays) {
    // The times are only two minutes apart, but midnight lies between them, and 2024 has a 29
    // February.
    EXPECT_EQ(TimeUtils::IntervalDays(At("03/01/2024 00:01:00"), At("02/29/2024 23:59:00")), 1);
    EXPECT_EQ(TimeUtils::Tomorrow(At("02/28/2024 15:00:00")), At("02/29/2024 00:00:00"));
    EXPECT_FALSE(TimeUtils::IsSameDay(At("05/05/2024 10:00:00"), At("05/05/2025 10:00:00")));
    EXPECT_TRUE(TimeUtils::IsSameDay(MinDateTime, MinDateTime + 23h));
}

TEST(TimeUtils, WritesOnlyTimesThatItCanReadBack) {
    // The timestamp counts milliseconds, and the last 999 are dropped rather than rounded up to
    // second 21.
    EXPECT_EQ(TimeUtils::ToInvariantString(TimeUtils::TimestampToDateTime(1'700'000'000'999)), "11/14/2023 22:13:20");
    // Times outside the range are held at its ends, so that the text written can still be parsed.
    EXPECT_EQ(At(TimeUtils::ToInvariantString(MinDateTime - 1h)), MinDateTime);
    EXPECT_EQ(TimeUtils::ToInvariantString(Platform::MaxDateTime + TimeUtils::FromSeconds(1e300)),
              "12/31/9999 23:59:59");
    EXPECT_EQ(TimeUtils::TimestampToDateTime(1e300), Platform::MaxDateTime);
    for (const char* text : {"", "02/30/2024 00:00:00", "01/01/2024 24:00:00", "01-01-2024 00:00:00"}) {
        EXPECT_FALSE(TimeUtils::ParseInvariant(text)) << text;
    }
}

TEST(CalculateUtil, ComparesVersionsPartByPart) {
    EXPECT_EQ(CalculateUtil::CompareVersionName("1.2.1", "1.2.1"), 0);
    EXPECT_GT(CalculateUtil::CompareVersionName("1.10", "1.9"), 0);
    // Parts compare as numbers, so 10 beats 9. When the shared parts are equal the longer version
    // is the greater, and a part that is no number counts as 0.
    EXPECT_LT(CalculateUtil::CompareVersionName("1.2", "1.2.0"), 0);
    EXPECT_EQ(CalculateUtil::CompareVersionName("1.beta.3", "1.0.3"), 0);
}

TEST_F(Draws, ReadsARangeOrItsFirstNumber) {
    EXPECT_THAT(RandomUtils::GetRandomNumber("3|7"), testing::AllOf(testing::Ge(3), testing::Le(7)));
    EXPECT_EQ(RandomUtils::GetRandomNumber("5"), 5);
    // Only exactly two parts make a range; with three, the first number is the answer. An empty
    // second part is an error.
    EXPECT_EQ(RandomUtils::GetRandomNumber("1|2|3"), 1);
    EXPECT_THROW(RandomUtils::GetRandomNumber("3|"), std::invalid_argument);
}

TEST_F(Draws, ChoosesInProportionToWeight) {
    const std::vector<WeightRewardItem> items{{0, "never"}, {1, "rare"}, {3, "common"}};
    std::multiset<std::string> drawn;
    for (int draw = 0; draw < 2000; ++draw) drawn.insert(RandomUtils::GetRandomObject(items)->reward);
    EXPECT_EQ(drawn.count("never"), 0u);
    // The weights add up to 4, so "rare" expects 2000 * 1/4 = 500 draws. The standard deviation is
    // about 19, which makes 60 a margin of three.
    EXPECT_NEAR(drawn.count("rare"), 500, 60);

    // A lone item is returned even with weight 0, but several items that all weigh nothing give no
    // result.
    EXPECT_TRUE(RandomUtils::GetRandomObject(std::vector{items[0]}));
    EXPECT_FALSE(RandomUtils::GetRandomObject(std::vector{items[0], items[0]}));
}

TEST_F(Draws, ListsHoldEachItemAtMostOnce) {
    const std::vector<WeightRewardItem> items{{1, "a"}, {1, "b"}, {1, "c"}};
    const std::vector<WeightRewardItem> two = RandomUtils::GetRandomList(items, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0].reward, two[1].reward);
    // A count of 0 means the whole list, not an empty one.
    EXPECT_EQ(RandomUtils::GetRandomList(items, 0).size(), 3u);
    EXPECT_THAT(EnumerableExtension::PickRandom(std::vector{1, 2, 3}, 5), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(TypedPreferences, TheValuesTypeChoosesTheStoredForm) {
    PlayerPrefsHelper::SetValue("flag", true);
    // Too large for a 32-bit integer, so it is stored as text, under the tag and a slash.
    PlayerPrefsHelper::SetValue("long", std::int64_t{5'000'000'000}, "tag");
    PlayerPrefsHelper::SetValue("text", "words");
    PlayerPrefsHelper::SetValue("two", 2);
    EXPECT_EQ(preferences.GetInt("flag"), 1);
    EXPECT_EQ(preferences.GetString("tag/long"), "5000000000");
    EXPECT_EQ(PlayerPrefsHelper::GetValue("long", std::int64_t{0}, "tag"), 5'000'000'000);
    EXPECT_EQ(PlayerPrefsHelper::GetValue("text", ""), "words");
    // Text that is no number gives the caller's default.
    EXPECT_EQ(PlayerPrefsHelper::GetValue("text", 0.5), 0.5);
    // Only a stored 1 is shown to mean true: the 2 reads as false and does not fall back to the
    // default.
    EXPECT_FALSE(PlayerPrefsHelper::GetValue("two", true));
}

TEST_F(TypedPreferences, FlushesAtMostOnceASecond) {
    // Reads through a second Preferences object opened on the file, so that a value still waiting
    // in memory does not count as written.
    const auto writeAfter = [this](double seconds, int value) {
        Wait(seconds);
        PlayerPrefsHelper::SetValue("key", value);
        preferences.Flush();
        return Platform::Preferences(folder / Platform::Preferences::FileName).GetInt("key");
    };
    // The calls fall at 0.5, 1.1, 1.6 and 2.2 seconds. The second and the fourth come over a
    // second after the start or the last write, so only 2 and 4 reach the file.
    EXPECT_EQ(writeAfter(0.5, 1), 0);
    EXPECT_EQ(writeAfter(0.6, 2), 2);
    EXPECT_EQ(writeAfter(0.5, 3), 2);
    EXPECT_EQ(writeAfter(0.6, 4), 4);
}

TEST_F(PlayTimeCount, ReportsEachThirdMinuteOnceAcrossRuns) {
    const DateTime start = clock.UtcNow();
    PlayTime first;
    first.BeginSpan(start);
    // Minutes are rounded, not cut: 89.999 seconds are 1 and 90 seconds are 2.
    EXPECT_EQ(first.Minutes(start + 89'999ms), 1);
    EXPECT_EQ(first.Minutes(start + 90s), 2);
    // 150 seconds are 2.5 minutes, which round to the even 2; one second more gives 3 and the
    // first report.
    EXPECT_FALSE(first.TakeReport(start + 150s));
    EXPECT_TRUE(first.TakeReport(start + 151s));
    first.EndSpan(start + 3min);

    PlayTime second;
    second.Load();
    second.BeginSpan(start + 1h);
    // The three minutes come from what the first run stored. The hour between the runs is not
    // play, so the next report is due three minutes into this span, at a total of six.
    EXPECT_EQ(second.ReportedMinutes(), 3);
    EXPECT_FALSE(second.TakeReport(start + 1h));
    EXPECT_FALSE(second.TakeReport(start + 1h + 2min));
    EXPECT_TRUE(second.TakeReport(start + 1h + 3min));
}

}  // namespace
}  // namespace Velmora
