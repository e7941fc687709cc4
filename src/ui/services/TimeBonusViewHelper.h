#pragma once

#include <functional>

/// Plays a rewarded video that extends a timed bonus by one period. `onSuccess` follows the extension, perhaps after
/// its caller is gone.
namespace Velmora::TimeBonusViewHelper {

void AddDoubleCash(std::function<void()> onSuccess);
void AddSpeedUp(std::function<void()> onSuccess);

}  // namespace Velmora::TimeBonusViewHelper
