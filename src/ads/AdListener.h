#pragma once

#include <functional>
#include <string>

namespace Velmora {

/// Hears how one video goes. Each callback is optional and runs at most once; a listener that heard the start also
/// hears the dismissal. A video that fails to start calls neither.
struct AdListener {
    std::function<void(const std::string& platform, const std::string& placementId)> OnAdWillPlay;
    std::function<void(const std::string& platform, const std::string& placementId, bool hasReward)> OnAdDismiss;
};

}  // namespace Velmora
