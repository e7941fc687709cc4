/*
 * Turns a request into a libcurl easy handle, gathers the answer through two callbacks while the
 * shared multi handle is driven, and settles on one HttpState. The constructor configures the
 * handle and adds it; later Finish, given libcurl's result, or Abort settles the request. Both go
 * through End, which takes the handle off the multi handle and marks the outcome, after which
 * Response can be read.
 */
#include "platform/net/Transfer.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

namespace Platform {
namespace {

/// Far more than any answer that the game expects, and far less than would exhaust a phone.
constexpr std::size_t MaxBodySize = std::size_t{16} * 1024 * 1024;

bool IsLoopback(std::string_view url) {
    const std::string_view address = url.substr(std::min(url.find("://"), url.size()));
    return address.starts_with("://127.0.0.1:") || address.starts_with("://localhost:");
}

// A line break would end a header early and begin another, and a null would cut the text short at
// c_str().
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// "HTTP/1.1 404 Not Found\r\n" gives "Not Found".
std::string_view StatusMessage(std::string_view line) {
    line = line.substr(0, line.find_first_of("\r\n"));
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the message starts at 13. "HTTP/2
    // 200" has no second space and gives an empty message.
    const std::size_t afterCode = line.find(' ', line.find(' ') + 1);
    return afterCode == std::string_view::npos ? "" : line.substr(afterCode + 1);
}

}  // namespace

// A request that cannot start gets its outcome here, so its completion still comes from a later
// update like the others.
Transfer::Transfer(CURLM* multi, const HttpRequest& request, const HttpLimits& limits) : _multi(multi) {
    if (!Configure(request, limits) || _curl.multi_add_handle(_multi, _easy.get()) != CURLM_OK) {
        _response.error = "The request is malformed";
        End(HttpState::Error);
    }
}

Transfer::~Transfer() {
    _curl.multi_remove_handle(_multi, _easy.get());
}

bool Transfer::Configure(const HttpRequest& request, const HttpLimits& limits) {
    CURL* easy = _easy.get();
    if (easy == nullptr || HasControlCharacter(request.url)) return false;

    _headers.reset(_curl.slist_append(nullptr, "Expect:"));  // Spares a large body a round trip.
    for (const auto& [name, value] : request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (HasControlCharacter(line)) return false;
        // Appending to a list that is not empty keeps its head, so _headers still owns the whole
        // list.
        _curl.slist_append(_headers.get(), line.c_str());
    }
    // libcurl keeps this pointer without copying the list, unlike the URL string, so _headers must
    // live as long as the handle uses it.
    _curl.easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    _curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    _curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    _curl.easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    _curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    _curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    _curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    _curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up never waits for a name look-up that hangs.
    _curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    _curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.requestTimeout.count()));
    _curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    _curl.easy_setopt(easy, CURLOPT_HEADERDATA, this);
    _curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
    _curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (IsLoopback(request.url)) _curl.easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::Post) {
        // The size goes first: COPYPOSTFIELDS copies that many bytes at once, nulls included, and
        // the request need not outlive the constructor.
        _curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        _curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    return true;
}

// Runs once for each header line, which has no closing null. A later status line replaces an
// earlier one, so "100 Continue" followed by "200 OK" leaves "OK".
std::size_t Transfer::ReceiveHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) static_cast<Transfer*>(transfer)->_response.statusMessage = StatusMessage(line);
    return size;
}

std::size_t Transfer::ReceiveBody(char* data, std::size_t, std::size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_response.body;
    // Exactly 16,777,216 bytes still fit; one more makes libcurl stop the transfer, which then
    // ends as Error.
    if (body.size() + size > MaxBodySize) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

void Transfer::Finish(CURLcode result) {
    long status = 0;
    _curl.easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);

    if (result == CURLE_OK) {
        End(HttpState::Finished);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        // A timeout after request bytes went out means that the server was reached but was too
        // slow; with 0 bytes sent, the connection never got that far.
        long bytesSent = 0;
        _curl.easy_getinfo(_easy.get(), CURLINFO_REQUEST_SIZE, &bytesSent);
        End(bytesSent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut);
    } else {
        _response.error = _curl.easy_strerror(result);
        End(HttpState::Error);
    }
}

void Transfer::Abort() {
    // Drops whatever had arrived, even a finished answer whose completion has not run yet.
    _response = {};
    End(HttpState::Aborted);
}

void Transfer::End(HttpState state) {
    // This also discards a result that libcurl has queued for the handle, so Finish cannot follow
    // an Abort. Removing the handle again in the destructor does no harm.
    _curl.multi_remove_handle(_multi, _easy.get());
    _response.state = state;
    _hasOutcome = true;
}

}  // namespace Platform
