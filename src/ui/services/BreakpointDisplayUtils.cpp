/*
 * Reduces a milestone, live or still a config, to its influence type and business id, so both
 * forms get the same name.
 */
#include "ui/services/BreakpointDisplayUtils.h"

#include "economy/business/Breakpoint.h"
#include "ui/settings/tasks/TaskViewSetting.h"

namespace Velmora::BreakpointDisplayUtils {
namespace {

// The id is not looked at when the milestone covers all businesses.
std::string NameOf(InfluenceType influence, int businessId) {
    return influence == InfluenceType::AllBusiness ? "All" : TaskViewSetting::BusinessName(businessId);
}

}  // namespace

std::string DisplayName(const Breakpoint& breakpoint) {
    return NameOf(breakpoint.GetInfluenceType(), breakpoint.InfluenceBusinessId());
}

std::string DisplayName(const BreakpointConfig& config) {
    return NameOf(config.InfluenceType, config.InfluenceBusinessId);
}

}  // namespace Velmora::BreakpointDisplayUtils
