#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform {

struct HttpLimits {
    int connectionsPerServer = 4;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(30);
};

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
};

/// How a request ended. Finished means that an answer came, whatever its status.
enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

struct HttpResponse {
    HttpState state = HttpState::Error;
    int status = 0;             ///< 0 when no answer came.
    std::string statusMessage;  ///< "Not Found"
    std::string body;
    std::string error;  ///< What went wrong, when the state is Error. It never holds the URL's path or query.

    bool IsSuccess() const;  ///< Finished, with a status from 200 to 299 or 304.
};

/// Sends HTTP and HTTPS requests within limits of its own; certificates are verified and redirects are not followed.
/// Main thread only. Each request completes exactly once, from a later Http::Update and never from inside Send or
/// Abort, unless the client is destroyed first: then it never does.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    /// Needs the Http service, which must outlive the client.
    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Send(HttpRequest request, Completion completion);

    /// The request completes as Aborted. Does nothing if it has completed already.
    void Abort(RequestId id);

private:
    friend class Http;
    class Transfers;

    std::shared_ptr<Transfers> _transfers;
};

/// Percent-encodes everything but letters, digits and "-._~", for one segment of a path or one value of a query.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace Platform
