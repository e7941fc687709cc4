#pragma once

#include <functional>
#include <string>

namespace VoskUnityNetwork {

enum class ErrorState { Unknown = 0, Error = 1, Aborted = 2, ConnectionTimedOut = 3, TimedOut = 4 };

/// Why a request failed.
struct NetworkError {
    ErrorState state = ErrorState::Unknown;
    int code = 0;  ///< The HTTP status; 0 when no answer came.
    /// It may quote the server's answer, which may quote a secret: keep it out of the log.
    std::string message;

    std::string ToString() const;
};

// Exactly one callback of a request is called, on the main thread and in a later frame. Either may be empty.

template <class Output>
using RequestSuccess = std::function<void(const Output&)>;
using RequestFail = std::function<void(const NetworkError&)>;

}  // namespace VoskUnityNetwork
