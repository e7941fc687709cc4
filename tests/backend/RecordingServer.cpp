#include "backend/RecordingServer.h"

#include <fmt/core.h>
#include <httplib.h>

namespace Testing {
namespace {

std::unique_ptr<httplib::Server> MakeServer(const std::string& folder) {
    if (folder.empty()) return std::make_unique<httplib::Server>();
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}/key' -out '{0}/cert' 2>/dev/null",
        folder);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    return std::make_unique<httplib::SSLServer>((folder + "/cert").c_str(), (folder + "/key").c_str());
}

}  // namespace

RecordingServer::RecordingServer(const std::string& certificateFolder) : _server(MakeServer(certificateFolder)) {
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(_mutex);
        _requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = _status;
        response.set_content(_body, "application/json");
    };
    _server->Get(".*", record).Post(".*", record).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    _server->new_task_queue = [] { return new httplib::ThreadPool(1); };
    const int port = _server->bind_to_any_port("127.0.0.1");
    _url = fmt::format("{}://127.0.0.1:{}", certificateFolder.empty() ? "http" : "https", port);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

RecordingServer::~RecordingServer() {
    _server->stop();
    _thread.join();
}

void RecordingServer::Answer(std::string body, int status) {
    const std::lock_guard lock(_mutex);
    _body = std::move(body);
    _status = status;
}

std::vector<RecordingServer::Request> RecordingServer::Take() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

SilentServer::SilentServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0) throw std::runtime_error("cannot listen");
    getsockname(_socket, generic, &size);
    _url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

SilentServer::~SilentServer() {
    close(_socket);
}

}  // namespace Testing
