/*
 * Checks the parsing of UTC times, the shift between UTC and local time, and the seeded random
 * source, through their public calls alone.
 */
#include <climits>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "platform/Random.h"
#include "platform/time/Clock.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

TEST(TimeTest, ReadsOnlyWellFormedTimes) {
    EXPECT_EQ(ParseUtcTime("2027-01-04T09:00:00Z"), ManualClock::DefaultStart);
    EXPECT_EQ(ParseUtcTime("0001-01-01T00:00:00Z"), MinDateTime);
    for (const char* text : {"", "2027-01-04", "2027-02-30T09:00:00Z", "2027-01-04T09:00:00Z!"}) {
        EXPECT_FALSE(ParseUtcTime(text)) << text;
    }
}

TEST(TimeTest, LocalTimeFollowsSummerTime) {
    // The rule puts local time at UTC+1 and, from the last Sunday of March, at UTC+2, so in 2027
    // the change falls on 28 March at 01:00 UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const SystemClock clock;
    const DateTime change = *ParseUtcTime("2027-03-28T01:00:00Z");

    EXPECT_EQ(clock.UtcOffset(change - 1s), 1h);
    EXPECT_EQ(clock.UtcOffset(change), 2h);
    EXPECT_EQ(clock.ToUtc(clock.ToLocal(change - 1s)), change - 1s);
    EXPECT_EQ(clock.ToUtc(clock.ToLocal(change)), change);
    unsetenv("TZ");
}

TEST(RandomTest, OneSeedGivesOneSequenceWithinItsBounds) {
    Random random(7);
    Random twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = random.Range(-1, 2);
        EXPECT_EQ(value, twin.Range(-1, 2));
        seen.insert(value);
    }
    // The upper bound is left out, so 2 must not turn up; an empty range such as 3 to 3 gives its
    // lower bound.
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(3, 3), 3);
    // The width of this range does not fit in an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_THAT(random.Uuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace Platform
