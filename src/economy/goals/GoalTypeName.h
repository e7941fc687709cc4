#pragma once

#include <string_view>

#include "foundation/tables/RewardConfigs.h"

namespace Velmora {

/// What behaviour events call a type of goal.
std::string_view NameOf(GoalType type);

}  // namespace Velmora
