// The module that holds the loopback server, and with it the server library. The programs open it at run time.

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <httplib.h>

#include "simulated/backend/LoopbackServer.h"

namespace Simulated {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t MaxBodyBytes = 64 << 20;
/// Matching recurses once for each character, so a longer path is not looked at.
constexpr const char* AnyPath = ".{1,255}";

std::unique_ptr<httplib::Server> MakeServer(const LoopbackServer::Options& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("the loopback server cannot read its certificate");
    return server;
}

class HttplibServer final : public LoopbackServer {
public:
    HttplibServer(const Options& options, Handler handler)
        : _server(MakeServer(options)), _handler(std::move(handler)) {
        _server->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
        _server->set_tcp_nodelay(true);  // 0.14 ms a round trip instead of 42.
        _server->set_payload_max_length(MaxBodyBytes);
        _server->set_keep_alive_max_count(options.requestsPerConnection);
        // The library's own options would let another process share the port.
        _server->set_socket_options([](socket_t /*socket*/) {});
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        _server->Get(AnyPath, serve);
        _server->Post(AnyPath, serve);

        const int port = _server->bind_to_any_port(Loopback);
        if (port < 0) throw std::runtime_error("the loopback server cannot listen");
        _url = std::string(options.certificateFile.empty() ? "http" : "https") + "://" + Loopback + ":" +
               std::to_string(port);
        _listener = std::thread([this] { _server->listen_after_bind(); });
        // A server that is not running yet would miss the order to stop.
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~HttplibServer() override {
        _server->stop();
        _listener.join();
    }

    HttplibServer(const HttplibServer&) = delete;
    HttplibServer& operator=(const HttplibServer&) = delete;

    const std::string& Url() const override { return _url; }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) const {
        const Answer answer = _handler({.method = request.method,
                                        .path = request.path,
                                        .target = request.target,
                                        .query = {request.params.begin(), request.params.end()},
                                        .headers = {request.headers.begin(), request.headers.end()},
                                        .body = request.body,
                                        .remotePort = request.remote_port});
        response.status = answer.status;
        if (!answer.contentType.empty()) response.set_content(answer.body, answer.contentType);
    }

    std::unique_ptr<httplib::Server> _server;
    Handler _handler;
    std::string _url;
    std::thread _listener;
};

}  // namespace
}  // namespace Simulated

extern "C" Simulated::LoopbackServer* StartLoopbackServer(const Simulated::LoopbackServer::Options& options,
                                                          Simulated::LoopbackServer::Handler handler) {
    return new Simulated::HttplibServer(options, std::move(handler));
}
