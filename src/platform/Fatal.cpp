/*
 * Holds at most one message behind a mutex: Report fills the slot only while it is empty, and Take
 * empties it, after which a new report can be stored.
 */
#include "platform/Fatal.h"

#include <mutex>
#include <utility>

namespace Platform::Fatal {
namespace {

std::mutex mutex;
std::optional<std::string> report;

}  // namespace

void Report(std::string message) {
    const std::lock_guard lock(mutex);
    if (!report) report = std::move(message);
}

std::optional<std::string> Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(report, std::nullopt);
}

}  // namespace Platform::Fatal
