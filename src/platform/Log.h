#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The program's log, which goes to the standard error stream. Any thread may write to it.
namespace Platform::Log {

enum class Level { Info, Warning, Error, Off };

/// Messages below this level are dropped. It starts at Info.
void SetFilter(Level lowest);
Level Filter();

/// Whether messages are printed. Observers get them either way.
void SetPrinting(bool printing);

void Write(Level level, std::string_view message);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Gets every message that passes the filter for as long as it lives. The callback runs on the thread that logged, one
/// call at a time, and must neither log nor create or destroy an observer.
class Observer {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Observer(Callback callback);
    ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

private:
    Callback _callback;
};

}  // namespace Platform::Log
