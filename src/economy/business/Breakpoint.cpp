/*
 * Walks a track of milestones in order, with `_reachedCount` as the index of the next one.
 * `InitBreakpoints` and `OnCustomerChanged` both pass milestones while the customer count meets
 * them, and the walk stops at the first that is not met, so the levels have to rise along the
 * track. The index starts at 0 in a new object, and `InitBreakpoints` brings it up to date.
 */
#include "economy/business/Breakpoint.h"

#include <limits>

#include "economy/BusinessService.h"
#include "economy/business/Business.h"

namespace Velmora {

Breakpoint::Breakpoint(int businessId, const std::vector<BreakpointConfig>& configs)
    : _businessId(businessId), _breakpointsConfig(configs) {}

InfluenceType Breakpoint::GetInfluenceType() const {
    return IsAllBusienssBreakpoint() ? InfluenceType::AllBusiness : InfluenceType::OneBusiness;
}

int Breakpoint::CustomerCount() const {
    const BusinessService& economy = BusinessService::Instance();
    const auto business =
        IsAllBusienssBreakpoint() ? economy.TheLeastCustomerBusiness() : economy.FindBusinessById(_businessId);
    return business ? business->CustomerCount() : 0;
}

const BreakpointConfig* Breakpoint::CurrentBreakpoint() const {
    return IsFinished() ? nullptr : &_breakpointsConfig[_reachedCount];
}

int Breakpoint::CurrentBreakpointLevel() const {
    return IsFinished() ? std::numeric_limits<int>::max() : CurrentBreakpoint()->Level;
}

int Breakpoint::LastBreakpointLevel() const {
    return _reachedCount == 0 ? 0 : _breakpointsConfig[_reachedCount - 1].Level;
}

void Breakpoint::InitBreakpoints() {
    while (MeetsCurrent()) PassCurrent();
}

// A jump from 20 to 60 customers passes levels 25 and 50 in turn.
void Breakpoint::OnCustomerChanged() {
    while (MeetsCurrent()) OnBreakpointReached.Raise(*this, PassCurrent());
}

bool Breakpoint::MeetsCurrent() const {
    return !IsFinished() && CustomerCount() >= CurrentBreakpointLevel();
}

const BreakpointConfig& Breakpoint::PassCurrent() {
    const BreakpointConfig& milestone = *CurrentBreakpoint();
    // Raised before the index moves, so its listeners still see this milestone as the current one;
    // those of `OnBreakpointReached` see the next.
    OnProfitBonus.Raise(*this, milestone);
    ++_reachedCount;
    return milestone;
}

}  // namespace Velmora
