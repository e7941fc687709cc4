#include "simulated/backend/LocalBackend.h"

#include <utility>

#include <fmt/core.h>
#include <httplib.h>

#include "platform/Settings.h"

namespace Simulated {
namespace {

constexpr const char* Loopback = "127.0.0.1";
/// Enough for one held request of each purpose, with one to spare.
constexpr size_t WorkerThreads = 4;
constexpr size_t MaxBodyBytes = 64 << 20;
constexpr int ServiceUnavailable = 503;
/// Longer than any of the game's time limits.
constexpr auto LongestStall = std::chrono::seconds(90);
/// Matching recurses once for each character, so a longer path is not looked at.
constexpr const char* AnyPath = ".{1,255}";

}  // namespace

std::unique_ptr<LocalBackend> LocalBackend::StartIfNeeded() {
    auto& settings = Platform::Use<Platform::Settings>();
    std::unique_ptr<LocalBackend> backend;
    for (const std::string section : {"backend", "events"}) {
        const std::string production = section + ".production_url";
        const std::string development = section + ".development_url";
        if (settings.Text(production).empty()) settings.SetText(production, settings.Text(development));
        if (settings.Text(production).empty()) {
            if (!backend) backend = std::make_unique<LocalBackend>();
            settings.SetText(production, backend->Url());
            // The same server by another name, so that the developer console can tell which of the two is chosen.
            settings.SetText(development, "http://localhost" + backend->Url().substr(backend->Url().rfind(':')));
        }
        if (settings.Text(development).empty()) settings.SetText(development, settings.Text(production));
    }
    return backend;
}

LocalBackend::LocalBackend() : _server(std::make_unique<httplib::Server>()) {
    Configure();
    const int port = _server->bind_to_any_port(Loopback);
    if (port < 0) throw std::runtime_error("the local backend cannot listen on the loopback address");
    _url = fmt::format("http://{}:{}", Loopback, port);
    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would miss the order to stop.
    while (!_server->is_running()) std::this_thread::yield();
}

LocalBackend::~LocalBackend() {
    EndStalls();
    _server->stop();
    _listener.join();
}

void LocalBackend::Configure() {
    _server->new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(MaxBodyBytes);
    // An idle connection would hold one of the few workers, and the shutdown with it.
    _server->set_keep_alive_max_count(1);
    // The library's own options would let another process share the port.
    _server->set_socket_options([](socket_t /*socket*/) {});

    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const BackendRoutes::Request asked{request.method, request.path, request.get_param_value("accesskey"),
                                           request.body};
        if (_isDown || Stall(BackendRoutes::PurposeOf(asked))) {
            response.status = ServiceUnavailable;
            return;
        }
        const auto answer = _routes.Handle(asked);
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    };
    _server->Get(AnyPath, serve);
    _server->Post(AnyPath, serve);
}

void LocalBackend::StallNext(Purpose purpose) {
    const std::lock_guard lock(_stallMutex);
    _stalling.at(static_cast<size_t>(purpose)) = true;
}

void LocalBackend::EndStalls() {
    {
        const std::lock_guard lock(_stallMutex);
        _stalling.fill(false);
        ++_stallEnds;
    }
    _stallEnded.notify_all();
}

bool LocalBackend::Stall(Purpose purpose) {
    std::unique_lock lock(_stallMutex);
    if (purpose == Purpose::Other || !std::exchange(_stalling.at(static_cast<size_t>(purpose)), false)) return false;
    ++_requestsHeld;
    const int ends = _stallEnds;
    _stallEnded.wait_for(lock, LongestStall, [&] { return _stallEnds != ends; });
    return true;
}

}  // namespace Simulated
