/*
 * Passes each call on to a Transfers object that Http also sees, through a weak pointer only, so a
 * destroyed client drops out of Http's list by itself.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/Curl.h"
#include "platform/net/Http.h"
#include "platform/net/Transfers.h"

namespace Platform {

bool HttpResponse::IsSuccess() const {
    constexpr int NotModified = 304;
    return state == HttpState::Finished && ((status >= 200 && status <= 299) || status == NotModified);
}

HttpClient::HttpClient(HttpLimits limits) {
    Http& http = Use<Http>();
    _transfers = std::make_shared<Transfers>(limits);
    http._clients.push_back(_transfers);
}

// A running Http::Update may still share _transfers when a completion destroys this client, so the
// requests are cleared here and not left to the last owner.
HttpClient::~HttpClient() {
    _transfers->Clear();
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion completion) {
    return _transfers->Start(request, std::move(completion));
}

void HttpClient::Abort(RequestId id) {
    _transfers->Abort(id);
}

std::string EscapeUrlComponent(std::string_view text) {
    // libcurl takes a length of 0 to mean "measure with strlen", and a view need not end in a
    // null.
    if (text.empty()) return {};
    const CurlLibrary& curl = Curl();
    const std::unique_ptr<char, void (*)(void*)> escaped(curl.easy_escape(nullptr, text.data(), std::ssize(text)),
                                                         curl.free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace Platform
