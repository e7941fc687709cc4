#pragma once

#include <cstdint>

#include "playtest/Driver.h"

namespace Pacing {

/// A new game's economy, with the shipped tables and remote configuration, on a manual clock. It has no screens and is
/// never saved.
class BareEconomy {
public:
    /// The longest frame that loses nothing: no business pays more often.
    static constexpr std::chrono::seconds FrameLength{1};

    explicit BareEconomy(std::uint64_t seed);

    void PlayOneFrame();
    void Away(Platform::TimeSpan span);

private:
    Playtest::Driver _driver;
};

}  // namespace Pacing
