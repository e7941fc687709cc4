/*
 * Records each log message during a test and judges them when the fixture is destroyed. Warnings
 * and errors must match an allowed text, and each expected text must have turned up among them.
 */
#include "support/StrictTest.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "platform/Fatal.h"

namespace Testing {

using Platform::Log::Level;

// The observer is the last member, so it goes before the list and the mutex that it uses. The lock
// is needed because other threads may log too.
StrictTest::StrictTest()
    : _observer([this](Level level, std::string_view text) {
          const std::lock_guard lock(_mutex);
          _messages.push_back({level, std::string(text)});
      }) {
    Platform::Log::SetFilter(Level::Info);
    Platform::Log::SetPrinting(std::getenv("ORLAMUND_TEST_LOG") != nullptr);
}

// Runs after the derived fixtures are destroyed, so what they log while closing down counts as
// well.
StrictTest::~StrictTest() {
    if (const auto report = Platform::Fatal::Take()) ADD_FAILURE() << "The game could not go on: " << *report;

    const std::lock_guard lock(_mutex);
    // A set, so that a message repeated in each frame is reported once.
    std::set<std::string> complaints;
    for (const Message& message : _messages) {
        if (message.level != Level::Info) complaints.insert(message.text);
    }
    for (const std::string& complaint : complaints) {
        const auto covers = [&](const std::string& text) { return complaint.find(text) != std::string::npos; };
        if (std::ranges::none_of(_allowed, covers)) ADD_FAILURE() << "Unexpected in the log: " << complaint;
    }
    for (const std::string& text : _expected) {
        EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr(text))) << "Missing from the log";
    }
}

void StrictTest::ExpectLog(std::string text) {
    // Copied here because the text is moved into the allowed ones next.
    _expected.push_back(text);
    AllowLog(std::move(text));
}

void StrictTest::AllowLog(std::string text) {
    _allowed.push_back(std::move(text));
}

bool StrictTest::Logged(std::string_view text) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(_messages,
                               [&](const Message& message) { return message.text.find(text) != std::string::npos; });
}

}  // namespace Testing
