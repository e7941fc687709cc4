#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/tables/BusinessConfigs.h"

namespace Velmora {

/// The milestone track of one business, or of all businesses together.
class Breakpoint {
public:
    Breakpoint(int businessId, const std::vector<BreakpointConfig>& configs);

    /// Raised in play only, not for the milestones that a loaded game has already passed.
    Engine::Event<Breakpoint&, const BreakpointConfig&> OnBreakpointReached;
    /// The milestone's bonus is to be applied.
    Engine::Event<Breakpoint&, const BreakpointConfig&> OnProfitBonus;

    int InfluenceBusinessId() const { return _businessId; }
    InfluenceType GetInfluenceType() const;
    bool IsAllBusienssBreakpoint() const { return _businessId == AllBusinessesId; }
    const std::vector<BreakpointConfig>& BreakpointsConfig() const { return _breakpointsConfig; }
    /// Of its business; the track of all businesses counts those of the business with the fewest.
    int CustomerCount() const;

    /// The next milestone; null when the track is finished.
    const BreakpointConfig* CurrentBreakpoint() const;
    /// The largest int when the track is finished.
    int CurrentBreakpointLevel() const;
    /// 0 before the first milestone.
    int LastBreakpointLevel() const;
    bool IsFinished() const { return _reachedCount == AllBreakpointCount(); }
    int ReachedBreakpointCount() const { return _reachedCount; }
    int AllBreakpointCount() const { return static_cast<int>(_breakpointsConfig.size()); }

    /// Applies the milestones that are already reached.
    void InitBreakpoints();
    /// Reaches, one by one, every milestone that the customer count now meets.
    void OnCustomerChanged();

private:
    bool MeetsCurrent() const;
    const BreakpointConfig& PassCurrent();

    int _businessId;
    const std::vector<BreakpointConfig>& _breakpointsConfig;
    int _reachedCount = 0;
};

}  // namespace Velmora
