/*
 * Listens on a loopback port but never accepts, so the system completes connections and no answer
 * ever follows.
 */
#include "support/SilentServer.h"

#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

SilentServer::SilentServer() : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0) throw std::runtime_error("cannot listen");
    // The address left the port at 0, which lets the system pick a free one; this call finds out
    // which.
    getsockname(_socket, generic, &size);
    _port = ntohs(address.sin_port);
    _url = fmt::format("http://127.0.0.1:{}", _port);
}

SilentServer::~SilentServer() {
    close(_socket);
}

}  // namespace Testing
