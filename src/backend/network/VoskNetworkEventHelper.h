#pragma once

#include <functional>
#include <string>

#include "engine/core/Singleton.h"

namespace VoskUnityNetwork {

/// Lets whoever embeds the client hear how each backend request ended.
class VoskNetworkEventHelper : public Engine::Singleton<VoskNetworkEventHelper> {
public:
    using NetworkEventLogger =
        std::function<void(const std::string& eventName, const std::string& key, const std::string& value)>;

    NetworkEventLogger EventLogger;

    void logNetworkRequest(const std::string& requestName, const std::string& result) const {
        if (EventLogger && !requestName.empty()) EventLogger("network_request", "result", requestName + "-" + result);
    }
};

}  // namespace VoskUnityNetwork
