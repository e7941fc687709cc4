#pragma once

#include <functional>
#include <string>

#include "backend/network/HttpTransport.h"
#include "engine/core/Singleton.h"

namespace VoskUnityNetwork {

/// The backend client's transport. It logs what passes, with the secrets masked.
class NetworkManager : public HttpTransport, public Engine::Singleton<NetworkManager> {
public:
    using OnSuccess = std::function<void(const Platform::HttpResponse&)>;
    using OnFail = RequestFail;

    NetworkManager();

    // Both answer the request's tag.
    std::string Post(std::string url, std::string body, OnSuccess onSuccess, OnFail onFail);
    std::string Get(std::string url, OnSuccess onSuccess, OnFail onFail);

private:
    std::string SendRequest(Platform::HttpRequest request, OnSuccess onSuccess, OnFail onFail);
    static void HandleSuccess(const Platform::HttpResponse& response, const OnSuccess& onSuccess);
    static void HandleFailRequest(const Platform::HttpResponse& response, const OnFail& onFail);
};

}  // namespace VoskUnityNetwork
