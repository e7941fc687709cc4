#pragma once

#include <string_view>

#include "engine/core/Geometry.h"

// What the two check-in dialogs and their days share.
namespace Velmora {

class DailyCheckIn;
struct RewardItem;

/// Throws std::logic_error in a game that has not started the check-in.
DailyCheckIn& RequireCheckIn();

/// Shows a granted reward above the dialogs, from a point of the world.
void PlayCheckInReward(const RewardItem& reward, Engine::Vec2 position = {0, 0});

/// Reports that a day, 1 to 7, was claimed in that way.
void TrackCheckInReward(std::string_view rewardType, int dayInPeriod);

}  // namespace Velmora
