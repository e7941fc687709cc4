/*
 * Runs the local backend on a loopback server and can make it fail on purpose. StartIfNeeded fills
 * the gaps in the URL settings, and starts a server only if a section has no URL at all. Each
 * request first passes the down switch and the stalls, then goes to the routes. Stalls are shared
 * between the controlling thread and the server's threads under one mutex, with a condition
 * variable to wake the held requests.
 */
#include "simulated/backend/LocalBackend.h"

#include <utility>

#include <fmt/core.h>

#include "platform/Settings.h"

namespace Simulated {
namespace {

/// Enough for one held request of each purpose, with one to spare.
constexpr size_t WorkerThreads = 4;
constexpr int ServiceUnavailable = 503;
/// Longer than any of the game's time limits.
constexpr auto LongestStall = std::chrono::seconds(90);

}  // namespace

std::unique_ptr<LocalBackend> LocalBackend::StartIfNeeded() {
    auto& settings = Platform::Use<Platform::Settings>();
    std::unique_ptr<LocalBackend> backend;
    for (const std::string section : {"backend", "events"}) {
        const std::string production = section + ".production_url";
        const std::string development = section + ".development_url";
        // A development URL fills in for a missing production one first, so the check below finds
        // an empty text only when both are missing.
        if (settings.Text(production).empty()) settings.SetText(production, settings.Text(development));
        if (settings.Text(production).empty()) {
            // Created at most once, so when both sections lack a URL they share one server.
            if (!backend) backend = std::make_unique<LocalBackend>();
            settings.SetText(production, backend->Url());
            // The same server by another name, so that the developer console can tell which of the two is chosen.
            settings.SetText(development, "http://localhost" + backend->Url().substr(backend->Url().rfind(':')));
        }
        if (settings.Text(development).empty()) settings.SetText(development, settings.Text(production));
    }
    return backend;
}

// Requests may come in as soon as Listen returns the server, or even before. The handler uses only
// members declared ahead of _server, which are built by then.
LocalBackend::LocalBackend() : _server(Listen()) {}

LocalBackend::~LocalBackend() {
    // Held requests are let go first, so that none sits out its stall while the server is closed.
    // The server is then closed while the routes and the mutex its handler uses still exist.
    EndStalls();
    _server.reset();
}

std::unique_ptr<LoopbackServer> LocalBackend::Listen() {
    const auto serve = [this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        const BackendRoutes::Request asked{request.method, request.path, request.Parameter("accesskey"), request.body};
        // The down switch is tested first, so a request refused by it does not use up a stall that
        // is waiting.
        if (_isDown || Stall(BackendRoutes::PurposeOf(asked))) return {.status = ServiceUnavailable};
        const BackendRoutes::Answer answer = _routes.Handle(asked);
        return {.status = answer.status, .body = answer.body, .contentType = "application/json"};
    };
    try {
        return LoopbackServer::Start({.threads = WorkerThreads}, serve);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("the local backend cannot start: {}", error.what()));
    }
}

void LocalBackend::StallNext(Purpose purpose) {
    const std::lock_guard lock(_stallMutex);
    // The array has no place for Other, so at() throws std::out_of_range for it.
    _stalling.at(static_cast<size_t>(purpose)) = true;
}

void LocalBackend::EndStalls() {
    {
        const std::lock_guard lock(_stallMutex);
        _stalling.fill(false);
        // Tells the held requests that their stall is over. The flags cannot, as a request clears
        // its own before it waits.
        ++_stallEnds;
    }
    _stallEnded.notify_all();
}

bool LocalBackend::Stall(Purpose purpose) {
    std::unique_lock lock(_stallMutex);
    // Other must be ruled out before the array is read. The exchange clears the flag, so one
    // StallNext holds one request.
    if (purpose == Purpose::Other || !std::exchange(_stalling.at(static_cast<size_t>(purpose)), false)) return false;
    ++_requestsHeld;
    const int ends = _stallEnds;
    // Waiting for the count to change ignores spurious wakeups, and holds even if a new stall is
    // set before this thread wakes. Running out of time also ends in a 503.
    _stallEnded.wait_for(lock, LongestStall, [&] { return _stallEnds != ends; });
    return true;
}

}  // namespace Simulated
