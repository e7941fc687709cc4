/*
 * Filters messages, prints them and hands them to observers, with one State shared by all callers.
 * Write tests the filter without the mutex, then holds it while printing and calling the observers
 * in turn. Observers enter and leave the list under the same mutex.
 */
#include "platform/Log.h"

#include <atomic>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Platform::Log {
namespace {

struct State {
    State() { console.set_pattern("%H:%M:%S.%e %^%l%$: %v"); }

    std::atomic<Level> filter = Level::Info;
    std::atomic<bool> printing = true;
    std::mutex mutex;
    // These point into living Observer objects, which cannot be copied and which remove themselves
    // when destroyed.
    std::vector<const Observer::Callback*> observers;
    // The _st sink does no locking of its own; it relies on Write holding the mutex.
    spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

State& TheState() {
    // Built at the first use, so static initializers in other files can already log.
    static State state;
    return state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        default:
            return spdlog::level::err;
    }
}

}  // namespace

void SetFilter(Level lowest) {
    TheState().filter = lowest;
}

Level Filter() {
    return TheState().filter;
}

void SetPrinting(bool printing) {
    TheState().printing = printing;
}

void Write(Level level, std::string_view message) {
    if (level < Filter()) {
        return;
    }
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (state.printing) {
        state.console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    }
    for (const Observer::Callback* observer : state.observers) {
        (*observer)(level, message);
    }
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    // Testing first spares a dropped message the cost of formatting. Write tests again for those
    // who call it directly.
    if (level >= Filter()) {
        Write(level, fmt::vformat(format, arguments));
    }
}

Observer::Observer(Callback callback) : _callback(std::move(callback)) {
    const std::lock_guard lock(TheState().mutex);
    TheState().observers.push_back(&_callback);
}

// Waits for a Write in progress, so the callback is not destroyed while it runs on another thread.
Observer::~Observer() {
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().observers, &_callback);
}

}  // namespace Platform::Log
