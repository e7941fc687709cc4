/*
 * Checks that a log observer gets formatted messages that pass the filter, until its scope ends.
 */
#include <gmock/gmock.h>

#include "platform/Log.h"

namespace Platform {
namespace {

TEST(LogTest, AnObserverGetsWhatPassesTheFilterWhileItLives) {
    std::vector<std::string> seen;
    {
        const Log::Observer observer([&](Log::Level, std::string_view message) { seen.emplace_back(message); });
        Log::SetFilter(Log::Level::Warning);
        Log::Info("dropped");
        Log::Warning("kept {}", "{braces}");
        // Info passes again, so only the observer's end can keep the later message out.
        Log::SetFilter(Log::Level::Info);
    }
    Log::Info("unobserved");
    EXPECT_THAT(seen, testing::ElementsAre("kept {braces}"));
}

}  // namespace
}  // namespace Platform
