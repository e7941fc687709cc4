#pragma once

#include <string>

#include "backend/network/HttpTransport.h"
#include "engine/core/Singleton.h"

namespace KorbEventSystem {

/// The event tracker's transport. It signs nothing and logs nothing.
class KorbEventNetworkManager : public VoskUnityNetwork::HttpTransport,
                                public Engine::Singleton<KorbEventNetworkManager> {
public:
    using OnSuccess = VoskUnityNetwork::RequestSuccess<std::string>;
    using OnFail = VoskUnityNetwork::RequestFail;

    KorbEventNetworkManager();

    // Both answer the request's tag.
    std::string Post(std::string url, std::string body, OnSuccess onSuccess, OnFail onFail);
    std::string Get(std::string url, OnSuccess onSuccess, OnFail onFail);

private:
    std::string SendRequest(std::string_view kind, Platform::HttpRequest request, OnSuccess onSuccess, OnFail onFail);
};

}  // namespace KorbEventSystem
