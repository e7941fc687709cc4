#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "backend/network/NetworkError.h"
#include "platform/net/HttpClient.h"

namespace VoskUnityNetwork {

/// What the backend client and the event tracker share of their way to a server: a header set, limits of their own and
/// the requests in flight, by tag. Nothing is queued or retried, and nothing completes once the transport is gone.
class HttpTransport {
public:
    using Headers = std::map<std::string, std::string>;

    /// Replaces the headers that go with every request.
    void ConfigHTTPHeader(Headers headers) { _httpHeaders = std::move(headers); }

    /// The request fails as Aborted.
    void AbortRequest(const std::string& tag);
    void AbortAll();

protected:
    explicit HttpTransport(Platform::HttpLimits limits) : _client(limits) {}

    /// Answers the request's tag: `tagPrefix` and a number that counts up from 1.
    std::string Send(std::string_view tagPrefix, Platform::HttpRequest request,
                     Platform::HttpClient::Completion completion);

    /// For a response that is no success. `errorPrefix` opens the message of a transfer that broke.
    static NetworkError ErrorOf(const Platform::HttpResponse& response, std::string_view errorPrefix = {});

private:
    Headers _httpHeaders;
    std::map<std::string, Platform::HttpClient::RequestId> _httpRequests;
    std::int64_t _lastRequestId = 0;
    Platform::HttpClient _client;
};

}  // namespace VoskUnityNetwork
