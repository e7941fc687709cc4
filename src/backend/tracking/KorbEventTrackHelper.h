#pragma once

#include <string_view>

#include "backend/tracking/KorbBehaviorEventModelExtension.h"

/// Where every behaviour event begins: `KorbEventTrackHelper::Get("app_launch").From("origin").Send();`
namespace Trellow::Service::Tracker::KorbEventTrackHelper {

/// An event that carries the player's state of this moment, or none while the save is not loaded.
[[nodiscard]] KorbBehaviorEventModelExtension Get(std::string_view behaviorName = {});

}  // namespace Trellow::Service::Tracker::KorbEventTrackHelper

namespace Velmora {
using Trellow::Service::Tracker::KorbBehaviorEventModelExtension;
namespace KorbEventTrackHelper = Trellow::Service::Tracker::KorbEventTrackHelper;
}  // namespace Velmora
