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

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// "HTTP/1.1 404 Not Found\r\n" gives "Not Found".
std::string_view StatusMessage(std::string_view line) {
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t afterCode = line.find(' ', line.find(' ') + 1);
    return afterCode == std::string_view::npos ? "" : line.substr(afterCode + 1);
}

}  // namespace

Transfer::Transfer(CURLM* multi, const HttpRequest& request, const HttpLimits& limits) : _multi(multi) {
    if (!Configure(request, limits) || curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) {
        _response.error = "The request is malformed";
        End(HttpState::Error);
    }
}

Transfer::~Transfer() {
    curl_multi_remove_handle(_multi, _easy.get());
}

bool Transfer::Configure(const HttpRequest& request, const HttpLimits& limits) {
    CURL* easy = _easy.get();
    if (easy == nullptr || HasControlCharacter(request.url)) return false;

    _headers.reset(curl_slist_append(nullptr, "Expect:"));  // Spares a large body a round trip.
    for (const auto& [name, value] : request.headers) {
        const std::string line = fmt::format("{}: {}", name, value);
        if (HasControlCharacter(line)) return false;
        curl_slist_append(_headers.get(), line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up never waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.requestTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, ReceiveHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    return true;
}

std::size_t Transfer::ReceiveHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) static_cast<Transfer*>(transfer)->_response.statusMessage = StatusMessage(line);
    return size;
}

std::size_t Transfer::ReceiveBody(char* data, std::size_t, std::size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_response.body;
    if (body.size() + size > MaxBodySize) return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

void Transfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);

    if (result == CURLE_OK) {
        End(HttpState::Finished);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        long bytesSent = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_REQUEST_SIZE, &bytesSent);
        End(bytesSent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut);
    } else {
        _response.error = curl_easy_strerror(result);
        End(HttpState::Error);
    }
}

void Transfer::Abort() {
    _response = {};
    End(HttpState::Aborted);
}

void Transfer::End(HttpState state) {
    curl_multi_remove_handle(_multi, _easy.get());
    _response.state = state;
    _hasOutcome = true;
}

}  // namespace Platform
