#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Service.h"
#include "simulated/backend/BackendRoutes.h"
#include "simulated/backend/LoopbackServer.h"

namespace Simulated {

/// The studio's backend and event collector, served from threads of this process on a free loopback port. A service.
class LocalBackend {
public:
    /// Starts one for whichever of the backend and the collector has no URL in the settings, and writes its address
    /// there; null when both have one. Where only one of a production and a development URL is given, it serves as
    /// both.
    static std::unique_ptr<LocalBackend> StartIfNeeded();

    /// Throws std::runtime_error when it cannot listen, or when the module of the loopback server cannot be opened.
    LocalBackend();
    ~LocalBackend();

    const std::string& Url() const { return _server->Url(); }
    /// While it is down, every request is answered with 503.
    void SetDown(bool down) { _isDown = down; }
    std::vector<BackendRoutes::CollectedEvent> RecentEvents() const { return _routes.RecentEvents(); }

    /// The next request for that purpose gets no answer until the client gives up on it: it is held until
    /// `EndStalls`, or for longer than any client waits.
    void StallNext(BackendRoutes::Purpose purpose);
    /// Lets the held requests go, with a 503, and stalls no more.
    void EndStalls();
    /// Since it started.
    int RequestsHeld() const { return _requestsHeld; }

private:
    using Purpose = BackendRoutes::Purpose;

    std::unique_ptr<LoopbackServer> Listen();
    /// Whether it held the request.
    bool Stall(Purpose purpose);

    BackendRoutes _routes;
    std::atomic<bool> _isDown = false;

    std::mutex _stallMutex;
    std::condition_variable _stallEnded;
    std::array<bool, static_cast<size_t>(Purpose::Other)> _stalling{};
    /// Counts the calls of EndStalls, and the destructor's.
    int _stallEnds = 0;
    std::atomic<int> _requestsHeld = 0;

    std::unique_ptr<LoopbackServer> _server;
    Platform::Provider<LocalBackend> _provider{*this};
};

}  // namespace Simulated
