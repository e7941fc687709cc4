#pragma once

#include <map>
#include <memory>

#include "platform/net/Curl.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Transfer.h"

namespace Platform {

/// The requests of one client that have not completed yet, and the connections that they share.
class HttpClient::Transfers {
public:
    explicit Transfers(const HttpLimits& limits);

    RequestId Start(const HttpRequest& request, Completion completion);
    void Abort(RequestId id);

    /// Forgets every request without completing it.
    void Clear() { _requests.clear(); }
    bool Empty() const { return _requests.empty(); }

    /// Sends and receives what it can without blocking. Returns whether any request is still without an outcome.
    bool Drive();
    void WaitForOutcomes();
    void RunCompletions();

private:
    struct Request {
        std::unique_ptr<Transfer> transfer;
        Completion completion;
    };

    const CurlLibrary& _curl = Curl();
    HttpLimits _limits;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{_curl.multi_init(), _curl.multi_cleanup};
    std::map<RequestId, Request> _requests;
    RequestId _lastId = 0;
};

}  // namespace Platform
