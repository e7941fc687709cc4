/*
 * Rethrows the exception in flight to learn its type; with none in flight, the bare throw would
 * terminate the program.
 */
#include "engine/core/Guarded.h"

#include <exception>

#include "platform/Log.h"

namespace Engine {

void LogFailure(std::string_view what) noexcept {
    try {
        throw;
    } catch (const std::exception& failure) {
        Platform::Log::Error("{} failed: {}", what, failure.what());
    } catch (...) {
        Platform::Log::Error("{} failed", what);
    }
}

}  // namespace Engine
