#include "platform/net/Http.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/net/Curl.h"
#include "platform/net/Transfers.h"

namespace Platform {

namespace {

const CurlLibrary& OpenCurl() {
    try {
        return Curl();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("the HTTP client cannot start: {}", error.what()));
    }
}

}  // namespace

Http::Http() : _curl(OpenCurl()) {
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error of one request, not the end of the game.
    if (_curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("the HTTP client cannot start");
}

Http::~Http() {
    _curl.global_cleanup();
}

void Http::Transmit() {
    std::erase_if(_clients, [](const auto& client) { return client.expired(); });
    for (const auto& client : _clients) client.lock()->Drive();
}

void Http::Update() {
    Transmit();
    // A completion may make another client, or destroy one.
    for (std::size_t i = 0; i < _clients.size(); ++i) {
        if (const auto transfers = _clients[i].lock()) transfers->RunCompletions();
    }
}

void Http::WaitForAnswers() {
    for (const auto& client : _clients) {
        if (const auto transfers = client.lock()) transfers->WaitForOutcomes();
    }
}

bool Http::Idle() const {
    return std::ranges::all_of(_clients, [](const auto& client) { return client.expired() || client.lock()->Empty(); });
}

}  // namespace Platform
