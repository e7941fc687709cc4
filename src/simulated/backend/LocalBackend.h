#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/Service.h"
#include "simulated/backend/BackendRoutes.h"

namespace httplib {
class Server;
}

namespace Simulated {

/// The studio's backend and event collector, served from threads of this process on a free loopback port. A service.
class LocalBackend {
public:
    /// Starts one for whichever of the backend and the collector has no URL in the settings, and writes its address
    /// there; null when both have one. Where only one of a production and a development URL is given, it serves as
    /// both.
    static std::unique_ptr<LocalBackend> StartIfNeeded();

    /// Throws std::runtime_error when it cannot listen.
    LocalBackend();
    ~LocalBackend();

    const std::string& Url() const { return _url; }
    /// While it is down, every request is answered with 503.
    void SetDown(bool down) { _isDown = down; }
    std::vector<BackendRoutes::CollectedEvent> RecentEvents() const { return _routes.RecentEvents(); }

private:
    void Configure();

    BackendRoutes _routes;
    std::atomic<bool> _isDown = false;
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::thread _listener;
    Platform::Provider<LocalBackend> _provider{*this};
};

}  // namespace Simulated
