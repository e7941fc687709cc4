/*
 * Sends the backend's HTTP requests and logs them on the way out and on their return. Post and Get
 * both go through SendRequest, which wraps the two callbacks in one handler for the transport.
 * When the response arrives, that handler passes it to HandleSuccess or HandleFailRequest. URLs
 * and bodies are masked for the log alone; the transport and the callbacks get the real ones.
 */
#include "backend/network/NetworkManager.h"

#include "backend/network/SecretMasking.h"
#include "platform/Log.h"

namespace VoskUnityNetwork {
namespace {

namespace Log = Platform::Log;
using namespace std::chrono_literals;
using Platform::HttpMethod;
using Platform::HttpResponse;

constexpr Platform::HttpLimits NetworkConst{.connectionsPerServer = 3, .connectTimeout = 10s, .requestTimeout = 10s};
constexpr std::string_view ErrorPrefix = "Request Finished with Error! ";

}  // namespace

NetworkManager::NetworkManager() : HttpTransport(NetworkConst) {}

std::string NetworkManager::Post(std::string url, std::string body, OnSuccess onSuccess, OnFail onFail) {
    // Has to come before the body is moved into the request, which leaves nothing dependable to
    // log afterwards.
    const std::string shownBody = MaskBody(body);
    std::string tag = SendRequest({.method = HttpMethod::Post, .url = std::move(url), .body = std::move(body)},
                                  std::move(onSuccess), std::move(onFail));
    Log::Info("Request Body: {}", shownBody);
    return tag;
}

std::string NetworkManager::Get(std::string url, OnSuccess onSuccess, OnFail onFail) {
    return SendRequest({.method = HttpMethod::Get, .url = std::move(url)}, std::move(onSuccess), std::move(onFail));
}

std::string NetworkManager::SendRequest(Platform::HttpRequest request, OnSuccess onSuccess, OnFail onFail) {
    // The handler keeps this masked copy, since request is moved away before its return is logged.
    const std::string shownUrl = MaskUrl(request.url);
    std::string tag = Send("", std::move(request), [shownUrl, onSuccess, onFail](const HttpResponse& response) {
        Log::Info("Request Returned: {}", shownUrl);
        if (response.IsSuccess()) {
            HandleSuccess(response, onSuccess);
        } else {
            HandleFailRequest(response, onFail);
        }
    });
    Log::Info("Did Send Request with tag: {} url: {}", tag, shownUrl);
    return tag;
}

void NetworkManager::HandleSuccess(const HttpResponse& response, const OnSuccess& onSuccess) {
    Log::Info("Request Succeed: {}", MaskBody(response.body));
    if (!onSuccess) return Log::Info("With null successCallback.");
    onSuccess(response);
}

void NetworkManager::HandleFailRequest(const HttpResponse& response, const OnFail& onFail) {
    // An error page may quote the request anywhere in its text, so only its size is logged.
    HttpResponse shown = response;
    // The log gets a copy with its body replaced, so an answer of 512 bytes reads as "(512
    // bytes)"; onFail gets an error built from the untouched response.
    shown.body = fmt::format("({} bytes)", response.body.size());
    Log::Info("!!!Caution!!! Network Fail. {}", ErrorOf(shown, ErrorPrefix).ToString());
    if (!onFail) return Log::Info("With null failCallback.");
    onFail(ErrorOf(response, ErrorPrefix));
}

}  // namespace VoskUnityNetwork
