#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/config/VoskRemoteConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace VoskClient {

/// Holds the remote configuration in force: the defaults, until a sign-in brings one. It is never stored.
class VoskConfigCache : public Engine::Singleton<VoskConfigCache> {
public:
    /// Any later sign-in replaces the lists inside it, so copy an offer rather than keep a pointer to it.
    const VoskRemoteConfig& RemoteConfig() const { return _config; }

    /// Replaces the whole tree. An absent one is ignored.
    void ReloadConfig(const std::optional<VoskRemoteConfig>& theConfig);

    /// Reloads from JSON text and answers "complete". Throws Engine::FieldError for a text that does not fit.
    std::string setConfig(std::string_view json);

    Engine::Event<> OnConfigReLoaded;

private:
    VoskRemoteConfig _config;
};

}  // namespace VoskClient
