#pragma once

#include <cstdint>

#include "platform/sound/Mixer.h"

namespace Platform {

/// Feeds a mixer, which must outlive it, to the machine's sound device. Without a device it does nothing.
class SoundOutput {
public:
    explicit SoundOutput(Mixer& mixer);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Holds every sound where it is, as while the game is in the background.
    void SetPaused(bool paused);

private:
    std::uint32_t _device = 0;
};

}  // namespace Platform
