#pragma once

#include <map>
#include <memory>

#include "engine/core/Handle.h"

namespace Velmora {

class Breakpoint;
class Business;
struct BreakpointConfig;
struct BusinessAchievementTemp;

/// Counts first builds, milestones and bubbles across prestige resets, and reports them as behaviour events. Nothing in
/// the game depends on the counts.
class Achievement : public Engine::Tracked {
public:
    /// Follows the businesses, tracks and bubbles that BusinessService has now. Call it whenever they were replaced.
    void Refresh();

    static int BreakpointUniqueKey(int breakpointId, int level);

private:
    /// Records of the save, by their id.
    using Counters = std::map<int, std::shared_ptr<BusinessAchievementTemp>>;

    void FollowBusinesses();
    void FollowBreakpoints();
    void OnBusinessBuilt(const Business& business);
    void OnBreakpointReached(const Breakpoint& breakpoint, const BreakpointConfig& breakpointConfig);
    void OnBubbleCollect();

    Counters _businessUnlockTimes;
    Counters _breakpointReachedLevel;
    Counters _breakpointReachedTimes;
    int _bubbleCollectTimes = 0;
};

}  // namespace Velmora
