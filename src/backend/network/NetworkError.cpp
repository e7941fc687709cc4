/*
 * Turns a failed request's error into one line of text, with its state in words beside the code
 * and the message.
 */
#include "backend/network/NetworkError.h"

#include <fmt/core.h>

namespace VoskUnityNetwork {
namespace {

std::string_view NameOf(ErrorState state) {
    switch (state) {
        case ErrorState::Error:
            return "Error";
        case ErrorState::Aborted:
            return "Aborted";
        case ErrorState::ConnectionTimedOut:
            return "ConnectionTimedOut";
        case ErrorState::TimedOut:
            return "TimedOut";
        // Takes ErrorState::Unknown as well as a number outside the enum.
        default:
            return "Unknown";
    }
}

}  // namespace

std::string NetworkError::ToString() const {
    return fmt::format("Req State:{}, Code:{}, msg:{}", NameOf(state), code, message);
}

}  // namespace VoskUnityNetwork
