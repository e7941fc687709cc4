#pragma once

#include <optional>
#include <string>

/// For a failure that the game cannot start with, such as a broken table. An exception would end only the handler that
/// it is thrown in; this ends the program after the frame, with the message as its one line and without a last save.
namespace Platform::Fatal {

/// The first message counts. Any thread may report.
void Report(std::string message);

/// Takes the report, if there is one.
std::optional<std::string> Take();

}  // namespace Platform::Fatal
