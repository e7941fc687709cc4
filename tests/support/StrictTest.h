#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Log.h"

namespace Testing {

/// The base of every fixture: a warning or an error in the log fails the test, unless the test said it would come.
/// The log is printed only when the environment variable ORLAMUND_TEST_LOG is set.
class StrictTest : public testing::Test {
protected:
    StrictTest();
    ~StrictTest() override;

    /// At least one warning or error that contains `text` must be logged by the end of the test.
    void ExpectLog(std::string text);

    /// Any number of warnings or errors that contain `text` may be logged.
    void AllowLog(std::string text);

    /// Whether any message so far, of any level, contains `text`.
    bool Logged(std::string_view text) const;

private:
    struct Message {
        Platform::Log::Level level;
        std::string text;
    };

    std::vector<std::string> _expected;
    std::vector<std::string> _allowed;
    mutable std::mutex _mutex;
    std::vector<Message> _messages;
    Platform::Log::Observer _observer;
};

}  // namespace Testing
