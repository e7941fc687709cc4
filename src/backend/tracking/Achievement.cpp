/*
 * Keeps lifetime counters in the player's save and sends behaviour events from them. Refresh
 * subscribes to businesses, breakpoint tracks and bubbles and builds maps from id to saved record,
 * in which the handlers then look up their counter. The maps share the records with the save by
 * pointer, so raising a counter through a map changes the save's own record. The lookups use at(),
 * which throws for an unknown id, so Refresh has to have made the entry before an event arrives.
 */
#include "backend/tracking/Achievement.h"

#include <fmt/core.h>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "economy/bubbles/BusinessBubble.h"
#include "economy/business/Breakpoint.h"
#include "economy/business/Business.h"
#include "economy/prestige/Angel.h"
#include "foundation/records/UserData.h"

namespace Velmora {
namespace {

using Counter = BusinessAchievementTemp;
using CounterIndex = std::map<int, std::shared_ptr<Counter>>;
using SavedCounters = GsonObject::RecordList<Counter>;

// Leaves room for levels 0 to 999,999 under each track id. A 32-bit int then holds ids up to 2146
// in full.
constexpr int LevelsPerTrack = 1'000'000;
constexpr int BubblesPerEvent = 10;

CounterIndex IndexById(const SavedCounters& saved) {
    CounterIndex index;
    // Where two records have the same id, the later one is used.
    for (const auto& counter : saved()) index[counter->Id()] = counter;
    return index;
}

void AddIfMissing(int id, CounterIndex& index, SavedCounters& saved) {
    std::shared_ptr<Counter>& counter = index[id];
    if (counter) return;
    counter = std::make_shared<Counter>();
    counter->Id = id;
    saved.Edit().push_back(counter);
}

std::string LevelName(const Business& business) {
    return fmt::format("business_{}", business.BusinessId());
}

void ReportLevelProgress(const Business& built) {
    TrackService::Instance().FinishLevel(LevelName(built));
    const auto& businesses = BusinessService::Instance().AllBusinesses();
    for (size_t next = 1; next < businesses.size(); ++next) {
        // With businesses 1, 2 and 3 in the list, building 2 finishes business_2 and starts
        // business_3; building the last one starts nothing.
        if (businesses[next - 1].get() == &built) TrackService::Instance().StartLevel(LevelName(*businesses[next]));
    }
}

}  // namespace

void Achievement::Refresh() {
    // Without this a second Refresh would subscribe again to what is still there, and one event
    // would count twice.
    StopListening();
    FollowBusinesses();
    FollowBreakpoints();
    for (const auto& [id, bubble] : BusinessService::Instance().BubbleDictionary()) {
        bubble->OnBubbleCollect.Subscribe(*this, [this](BusinessBubble&) { OnBubbleCollect(); });
    }
}

int Achievement::BreakpointUniqueKey(int breakpointId, int level) {
    // Track 3 at level 25 gives 3000025.
    return level + breakpointId * LevelsPerTrack;
}

void Achievement::FollowBusinesses() {
    SavedCounters& unlockTimes = Player().AchievementData.BusinessesUnlockTimes;
    _businessUnlockTimes = IndexById(unlockTimes);
    for (const auto& business : BusinessService::Instance().AllBusinesses()) {
        business->OnBusinessBuilt.Subscribe(*this, [this](Business& built) { OnBusinessBuilt(built); });
        AddIfMissing(business->BusinessId(), _businessUnlockTimes, unlockTimes);
    }
}

void Achievement::FollowBreakpoints() {
    AchievementData& saved = Player().AchievementData;
    _breakpointReachedLevel = IndexById(saved.ReachedBreakpointsHighestLevel);
    _breakpointReachedTimes = IndexById(saved.BreakpointsReachedTimes);
    for (const auto& [trackId, track] : BusinessService::Instance().BreakpointDictionary()) {
        track->OnBreakpointReached.Subscribe(*this, std::bind_front(&Achievement::OnBreakpointReached, this));
        AddIfMissing(trackId, _breakpointReachedLevel, saved.ReachedBreakpointsHighestLevel);
        for (const BreakpointConfig& row : track->BreakpointsConfig()) {
            AddIfMissing(BreakpointUniqueKey(trackId, row.Level), _breakpointReachedTimes,
                         saved.BreakpointsReachedTimes);
        }
    }
}

void Achievement::OnBusinessBuilt(const Business& business) {
    // A build after a claim still counts below, but is no level progress.
    if (!BusinessService::Instance().GetAngel().HasClaimed()) ReportLevelProgress(business);

    Counter& builds = *_businessUnlockTimes.at(business.BusinessId());
    builds.Level += 1;
    KorbEventTrackHelper::Get("unlock_business").BusinessId(business.BusinessId()).UnlockTimes(builds.Level()).Send();
}

void Achievement::OnBreakpointReached(const Breakpoint& breakpoint, const BreakpointConfig& breakpointConfig) {
    // Has to equal the dictionary key under which FollowBreakpoints filed the track, or at()
    // throws.
    const int trackId = breakpoint.InfluenceBusinessId();
    const int level = breakpointConfig.Level;

    Counter& highest = *_breakpointReachedLevel.at(trackId);
    // From a highest of 10, level 25 sends reach_milestone; reaching 10 again later sends just the
    // repeat event.
    if (highest.Level() < level) {
        highest.Level = level;
        KorbEventTrackHelper::Get("reach_milestone").BusinessId(trackId).CustomerAmount(level).Send();
    }

    Counter& times = *_breakpointReachedTimes.at(BreakpointUniqueKey(trackId, level));
    times.Level += 1;
    KorbEventTrackHelper::Get("reach_milestone_repeat")
        .BusinessId(trackId)
        .CustomerAmount(level)
        .ReachTimes(times.Level())
        .ClaimTimesMileStone(BusinessService::Instance().GetAngel().ClaimTimes())
        .Send();
}

void Achievement::OnBubbleCollect() {
    // Runs from 1 to 9 and back to 0, so the event goes out with every tenth bubble. The count is
    // a plain field and not part of the save.
    _bubbleCollectTimes = (_bubbleCollectTimes + 1) % BubblesPerEvent;
    if (_bubbleCollectTimes == 0) KorbEventTrackHelper::Get("get_reward_bubble_bonus").Send();
}

}  // namespace Velmora
