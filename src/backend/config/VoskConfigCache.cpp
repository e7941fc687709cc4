#include "backend/config/VoskConfigCache.h"

#include <fmt/ranges.h>

#include "backend/network/SecretMasking.h"
#include "engine/fields/Json.h"
#include "platform/Log.h"

namespace VoskClient {

void VoskConfigCache::ReloadConfig(const std::optional<VoskRemoteConfig>& theConfig) {
    if (!theConfig) return;
    _config = *theConfig;
    const std::vector<std::string> leftOut = _config.bonus_config.LeaveOutUnsoundOffers();
    if (!leftOut.empty()) Platform::Log::Warning("Left out the offers out of range: {}", fmt::join(leftOut, ", "));
    Platform::Log::Info("did reload config");
    OnConfigReLoaded.Raise();
}

std::string VoskConfigCache::setConfig(std::string_view json) {
    Platform::Log::Info("Did Set Config {}", VoskUnityNetwork::MaskBody(json));
    ReloadConfig(Engine::FromJson<std::optional<VoskRemoteConfig>>(json));
    return "complete";
}

}  // namespace VoskClient
