#pragma once

#include <optional>
#include <string>

#include "engine/core/Singleton.h"

namespace VoskUnityNetwork {

/// Where the backend is and what this client is called. The URLs have no slash at the end.
struct VoskAPIBaseInfo {
    std::string vosk_domain_development;
    std::string vosk_domain_production;
    std::optional<std::string> vosk_client_name;
};

/// The base info in force. It must be configured before the first request.
class VoskAPIBaseHelper : public VoskAPIBaseInfo, public Engine::Singleton<VoskAPIBaseHelper> {
public:
    static void ConfigAPIBaseInfo(VoskAPIBaseInfo info) { static_cast<VoskAPIBaseInfo&>(Instance()) = std::move(info); }
};

}  // namespace VoskUnityNetwork
