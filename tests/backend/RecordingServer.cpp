/*
 * Runs a loopback server whose handler stores each request and replies with the status and body
 * that were last set. Record is called by the server while a test calls Answer and Take, so all
 * three hold the same mutex.
 */
#include "backend/RecordingServer.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace Testing {
namespace {

Simulated::LoopbackServer::Options OptionsFor(const std::string& folder) {
    if (folder.empty()) return {.threads = 1};
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '{0}/key' -out '{0}/cert' 2>/dev/null",
        folder);
    // A failed openssl run throws here, before the server is given paths to a key and certificate
    // that do not exist.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    return {.threads = 1, .certificateFile = folder + "/cert", .keyFile = folder + "/key"};
}

}  // namespace

// The handler captures this and locks the mutex, so it needs the other members to be built before
// _server.
RecordingServer::RecordingServer(const std::string& certificateFolder)
    : _server(Simulated::LoopbackServer::Start(OptionsFor(certificateFolder),
                                               [this](const auto& request) { return Record(request); })) {}

Simulated::LoopbackServer::Answer RecordingServer::Record(const Simulated::LoopbackServer::Request& request) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    return {.status = _status, .body = _body, .contentType = "application/json"};
}

void RecordingServer::Answer(std::string body, int status) {
    const std::lock_guard lock(_mutex);
    _body = std::move(body);
    _status = status;
}

std::vector<RecordingServer::Request> RecordingServer::Take() {
    const std::lock_guard lock(_mutex);
    // The exchange leaves an empty list, so a request is handed out once.
    return std::exchange(_requests, {});
}

}  // namespace Testing
