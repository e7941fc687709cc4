/*
 * Carries the event tracker's requests over HttpTransport with limits and a JSON content type of
 * its own. Post and Get only build the request; SendRequest tags it, sends it and turns the one
 * completion into either a success with the body or a failure with a NetworkError.
 */
#include "backend/events/delivery/KorbEventNetworkManager.h"

#include <fmt/core.h>

#include "backend/events/KorbEventBaseData.h"

namespace KorbEventSystem {
namespace {

using namespace std::chrono_literals;
using Platform::HttpMethod;

constexpr Platform::HttpLimits KorbEventNetworkConst{
    .connectionsPerServer = 5, .connectTimeout = 10s, .requestTimeout = 30s};

}  // namespace

KorbEventNetworkManager::KorbEventNetworkManager() : HttpTransport(KorbEventNetworkConst) {
    ConfigHTTPHeader({{"Content-Type", "application/json"}});
}

std::string KorbEventNetworkManager::Post(std::string url, std::string body, OnSuccess onSuccess, OnFail onFail) {
    Platform::HttpRequest request{.method = HttpMethod::Post, .url = std::move(url), .body = std::move(body)};
    return SendRequest("postid", std::move(request), std::move(onSuccess), std::move(onFail));
}

std::string KorbEventNetworkManager::Get(std::string url, OnSuccess onSuccess, OnFail onFail) {
    Platform::HttpRequest request{.method = HttpMethod::Get, .url = std::move(url)};
    return SendRequest("getid", std::move(request), std::move(onSuccess), std::move(onFail));
}

std::string KorbEventNetworkManager::SendRequest(std::string_view kind, Platform::HttpRequest request,
                                                 OnSuccess onSuccess, OnFail onFail) {
    // Both callbacks are copied into the completion, because it runs after this call has returned.
    // Either may be empty, and its outcome is then dropped silently.
    const auto complete = [onSuccess, onFail](const Platform::HttpResponse& response) {
        if (response.IsSuccess()) {
            if (onSuccess) onSuccess(response.body);
        } else if (onFail) {
            onFail(ErrorOf(response));
        }
    };
    // Send appends its counter to this prefix, so the seventh request, if a post, is tagged
    // "postid_", the time, "_7".
    return Send(fmt::format("{}_{}_", kind, EventTimeNow()), std::move(request), complete);
}

}  // namespace KorbEventSystem
