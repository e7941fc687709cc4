#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace Testing {

/// A server on loopback that keeps every request as it came, and gives each the answer that it was last told to.
class RecordingServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, still encoded.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    /// With a folder, it speaks HTTPS under a certificate that it makes there and that nobody trusts.
    explicit RecordingServer(const std::string& certificateFolder = {});
    ~RecordingServer();

    const std::string& Url() const { return _url; }
    void Answer(std::string body, int status = 200);
    /// The requests since the last call.
    std::vector<Request> Take();

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::thread _thread;

    std::mutex _mutex;
    std::vector<Request> _requests;
    std::string _body = "{}";
    int _status = 200;
};

/// A port that takes connections and never says a word.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();

    const std::string& Url() const { return _url; }

private:
    int _socket;
    std::string _url;
};

/// Nothing listens here.
inline const std::string RefusingUrl = "http://127.0.0.1:1";

}  // namespace Testing
