#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace VoskUnityNetwork {

/// What a request asks of the backend.
struct VoskAPIOperation {
    std::string name;    ///< For VoskNetworkEventHelper.
    std::string method;  ///< Anything but "POST" is sent as GET.
    std::string route;   ///< Below the base URL, from its "/" on. Only a GET keeps a query.
};

/// The base of every request body. It writes the client's name and version and the device's time.
struct VoskAPIInput {
    void Describe(Engine::Fields& fields);
};

/// An answer with nothing in it to read.
struct VoskAPIOutput {
    void Describe(Engine::Fields& /*fields*/) {}
};

}  // namespace VoskUnityNetwork
