/*
 * Sends requests and keeps the client's id of each under its tag until it completes or is aborted.
 * Send puts the shared headers on, and its wrapper around the completion removes the entry before
 * the caller hears of the result. ErrorOf turns an unsuccessful response into the error that
 * callers pass on.
 */
#include "backend/network/HttpTransport.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/Guarded.h"

namespace VoskUnityNetwork {

using Platform::HttpResponse;
using Platform::HttpState;

// The entry goes before the abort, so an unknown, finished or already aborted tag does nothing.
void HttpTransport::AbortRequest(const std::string& tag) {
    if (const auto request = _httpRequests.extract(tag)) _client.Abort(request.mapped());
}

void HttpTransport::AbortAll() {
    // The map is emptied before the loop, so a callback can start or finish requests without
    // disturbing the iteration. Requests started that way are not aborted.
    for (const auto& [tag, id] : std::exchange(_httpRequests, {})) _client.Abort(id);
}

std::string HttpTransport::Send(std::string_view tagPrefix, Platform::HttpRequest request,
                                Platform::HttpClient::Completion completion) {
    std::string tag = fmt::format("{}{}", tagPrefix, ++_lastRequestId);
    // This replaces any headers the caller has put in the request.
    request.headers = _httpHeaders;
    auto complete = [this, tag, completion = std::move(completion)](const HttpResponse& response) {
        // By the time the callback runs, its own tag is already unknown to AbortRequest.
        _httpRequests.erase(tag);
        Engine::Guarded("the callback of a request", [&] { completion(response); });
    };
    _httpRequests[tag] = _client.Send(std::move(request), std::move(complete));
    return tag;
}

NetworkError HttpTransport::ErrorOf(const HttpResponse& response, std::string_view errorPrefix) {
    const int code = response.status;
    switch (response.state) {
        case HttpState::Error: {
            const std::string cause = response.error.empty() ? "No Exception" : response.error;
            return {ErrorState::Error, code, fmt::format("{}{}", errorPrefix, cause)};
        }
        case HttpState::Aborted:
            return {ErrorState::Aborted, code, "Request Aborted!"};
        case HttpState::ConnectionTimedOut:
            return {ErrorState::ConnectionTimedOut, code, "Connection Timed Out!"};
        case HttpState::TimedOut:
            return {ErrorState::TimedOut, code, "Processing the request Timed Out!"};
        // This takes responses that arrived but are no success: "Not Found" with the body "no
        // route" reads "Not Found:no route".
        default:
            return {ErrorState::Error, code, fmt::format("{}:{}", response.statusMessage, response.body)};
    }
}

}  // namespace VoskUnityNetwork
