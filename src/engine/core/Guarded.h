#pragma once

#include <string_view>

namespace Engine {

/// Logs the exception in flight as a failure of `what`. Only for use inside a catch block.
void LogFailure(std::string_view what) noexcept;

/// Runs `work`. A failure inside it is logged and ends nothing else.
template <class Work>
void Guarded(std::string_view what, Work&& work) noexcept {
    try {
        work();
    } catch (...) {
        LogFailure(what);
    }
}

}  // namespace Engine
