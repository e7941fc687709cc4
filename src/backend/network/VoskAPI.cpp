/*
 * Writes the fields that request bodies share, reading the name, the version and the clock anew at
 * each call.
 */
#include "backend/network/VoskAPI.h"

#include "backend/network/VoskAPIBaseHelper.h"
#include "engine/fields/Fields.h"
#include "platform/AppInfo.h"
#include "platform/time/Clock.h"

namespace VoskUnityNetwork {

void VoskAPIInput::Describe(Engine::Fields& fields) {
    const Platform::TimeSpan sinceEpoch = Platform::Use<Platform::Clock>().UtcNow().time_since_epoch();
    fields.Computed("client_name", VoskAPIBaseHelper::Instance().vosk_client_name);
    fields.Computed("client_version", Platform::Use<Platform::AppInfo>().version);
    // Whole milliseconds, rounded to the nearest: 1.2346 s gives 1235.
    fields.Computed("timestamp", std::chrono::round<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace VoskUnityNetwork
