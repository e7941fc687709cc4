#pragma once

#include <string_view>

#include "platform/storage/TemporaryFolder.h"
#include "playtest/Driver.h"

namespace Testing {

/// The shipped remote configuration with some JSON laid over it, for the local backend to serve at every login. It has
/// to outlive the game.
class RemoteConfigWith {
public:
    explicit RemoteConfigWith(std::string_view changes);

    Playtest::Options Options() const { return {.settings = _settings}; }

private:
    Platform::TemporaryFolder _folder;
    Platform::Settings _settings;
};

}  // namespace Testing
