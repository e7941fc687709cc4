#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulated/backend/LoopbackServer.h"
#include "support/SilentServer.h"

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

    const std::string& Url() const { return _server->Url(); }
    void Answer(std::string body, int status = 200);
    /// The requests since the last call.
    std::vector<Request> Take();

private:
    Simulated::LoopbackServer::Answer Record(const Simulated::LoopbackServer::Request& request);

    std::mutex _mutex;
    std::vector<Request> _requests;
    std::string _body = "{}";
    int _status = 200;
    /// Last, so that it stops before what it records into goes.
    std::unique_ptr<Simulated::LoopbackServer> _server;
};

/// Nothing listens here.
inline const std::string RefusingUrl = "http://127.0.0.1:1";

}  // namespace Testing
