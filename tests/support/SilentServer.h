#pragma once

#include <string>

namespace Testing {

/// A port on loopback that takes connections and never says a word.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    const std::string& Url() const { return _url; }
    int Port() const { return _port; }

private:
    int _socket;
    int _port = 0;
    std::string _url;
};

}  // namespace Testing
