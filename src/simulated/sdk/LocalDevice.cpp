/*
 * Answers the device questions that need the clock, the install's ids or a delay. Requests for the
 * advertising id queue up until Update answers them.
 */
#include "simulated/sdk/LocalDevice.h"

#include <utility>

#include "engine/core/Guarded.h"
#include "platform/time/Clock.h"
#include "simulated/sdk/InstallId.h"

namespace Simulated {

int LocalDevice::TimeZone() const {
    const auto& clock = Platform::Use<Platform::Clock>();
    // The cast drops part hours towards zero: +5:30 gives 5, and -3:30 gives -3.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(clock.UtcOffset(clock.UtcNow())).count());
}

std::string LocalDevice::DeviceId() const {
    return InstallId("device_id");
}

bool LocalDevice::RequestAdvertisingId(std::function<void(const std::string&)> answer) {
    if (advertisingIdService == AdvertisingIdService::Missing) return false;
    _waiting.push_back(std::move(answer));
    return true;
}

void LocalDevice::Update() {
    if (advertisingIdService != AdvertisingIdService::Answers) return;
    // Emptied before the loop, so a callback may ask again without changing the list being walked.
    for (const auto& answer : std::exchange(_waiting, {})) {
        Engine::Guarded("the advertising id's callback", [&] { answer(InstallId("advertising_id")); });
    }
}

}  // namespace Simulated
