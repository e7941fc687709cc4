#pragma once

#include <memory>
#include <vector>

#include "platform/Service.h"
#include "platform/net/HttpClient.h"

namespace Platform {

struct CurlLibrary;

/// Moves the requests of every HttpClient along. A service, which the application updates once a frame.
class Http {
public:
    /// libcurl, which the programs do not link: it is opened when the service starts, unless it has been opened before
    /// (SharedLibrary::OpenAside).
    static constexpr const char* Library = "libcurl.so.4";

    /// Throws std::runtime_error when libcurl cannot be opened or started.
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Sends and receives what it can without blocking, and runs no completion.
    void Transmit();

    /// Transmits, then runs the completions that are due, each client's in the order sent.
    void Update();

    /// Blocks until every request has its outcome, so that the next Update completes them all.
    void WaitForAnswers();

    /// True when no request is left to complete.
    bool Idle() const;

private:
    friend class HttpClient;

    const CurlLibrary& _curl;
    std::vector<std::weak_ptr<HttpClient::Transfers>> _clients;
};

}  // namespace Platform
