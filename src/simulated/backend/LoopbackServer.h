#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/SharedLibrary.h"

namespace Simulated {

/// An HTTP server on a free port of the loopback address, which answers from threads of its own. It lives in a module
/// beside the programs (module/LoopbackModule.cpp), so that they do not link the server library and all that it needs:
/// the module is opened when the first server starts, or earlier on another thread (SharedLibrary::OpenAside).
class LoopbackServer {
public:
    static constexpr const char* Module = "loopback_server.so";

    struct Request {
        std::string method;
        std::string path;    ///< Decoded.
        std::string target;  ///< The path and the query, still encoded.
        /// Decoded.
        std::multimap<std::string, std::string> query;
        std::multimap<std::string, std::string> headers;
        std::string body;
        int remotePort = 0;

        /// The first value of that parameter of the query, or an empty text.
        std::string Parameter(const std::string& name) const {
            const auto found = query.find(name);
            return found == query.end() ? std::string() : found->second;
        }
    };

    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType;  ///< Without one, the answer has no body.
    };

    /// Called on any of the server's threads.
    using Handler = std::function<Answer(const Request&)>;

    struct Options {
        std::size_t threads = 4;
        /// A connection is closed after so many requests: an idle one holds a thread, and the shutdown with it.
        int requestsPerConnection = 1;
        /// With both, it speaks HTTPS.
        std::string certificateFile;
        std::string keyFile;
    };

    /// What the module provides, by the name `FactoryName`: a server made with `new`, already listening. Throws
    /// std::runtime_error when it cannot listen.
    using Factory = LoopbackServer*(const Options& options, Handler handler);
    static constexpr const char* FactoryName = "StartLoopbackServer";

    /// Throws std::runtime_error, with the loader's reason, when the module cannot be opened or cannot listen.
    static std::unique_ptr<LoopbackServer> Start(const Options& options, Handler handler) {
        static Factory* const start = FactoryIn(Platform::SharedLibrary::BesideProgram(Module));
        return std::unique_ptr<LoopbackServer>(start(options, std::move(handler)));
    }

    /// The factory of the module at that path. Throws std::runtime_error when it cannot be opened or has none.
    static Factory* FactoryIn(const std::string& module) {
        Factory* factory = nullptr;
        Platform::SharedLibrary(module).Find(factory, FactoryName);
        return factory;
    }

    /// Stops listening, and waits for the requests under way to be answered.
    virtual ~LoopbackServer() = default;

    /// As "http://127.0.0.1:40000", without a slash at the end.
    virtual const std::string& Url() const = 0;
};

}  // namespace Simulated
