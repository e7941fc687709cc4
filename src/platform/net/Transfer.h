/*
 * Holds one request's libcurl handle, its header list and the growing response, from construction
 * until an outcome is set. The owner matches libcurl's messages to it with Owns, then calls
 * Finish.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/net/Curl.h"
#include "platform/net/HttpClient.h"

namespace Platform {

/// One request on its way through libcurl.
class Transfer {
public:
    /// Starts as soon as `multi` is next driven.
    Transfer(CURLM* multi, const HttpRequest& request, const HttpLimits& limits);
    ~Transfer();
    // libcurl holds `this` for its callbacks, so the object must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool Owns(const CURL* easy) const { return _easy.get() == easy; }
    bool HasOutcome() const { return _hasOutcome; }
    const HttpResponse& Response() const { return _response; }

    void Finish(CURLcode result);
    void Abort();

private:
    static std::size_t ReceiveHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t ReceiveBody(char* data, std::size_t, std::size_t size, void* transfer);

    bool Configure(const HttpRequest& request, const HttpLimits& limits);
    void End(HttpState state);

    const CurlLibrary& _curl = Curl();
    // Borrowed, and must outlive this transfer, whose destructor still uses it.
    CURLM* _multi;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, _curl.slist_free_all};
    // Declared after _headers so that the handle is cleaned up before the list it points to is
    // freed.
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{_curl.easy_init(), _curl.easy_cleanup};
    HttpResponse _response;
    bool _hasOutcome = false;
};

}  // namespace Platform
