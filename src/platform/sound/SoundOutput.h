#pragma once

#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/sound/Mixer.h"

namespace Platform {

/// Feeds a mixer, which must outlive it, to the machine's sound device. The device is opened on a thread of its own, as
/// that can take a tenth of a second; the mixer is silent until then. Without a device it does nothing.
class SoundOutput {
public:
    explicit SoundOutput(Mixer& mixer);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Holds every sound where it is, as while the game is in the background.
    void SetPaused(bool paused);

private:
    void Open(Mixer& mixer);

    std::mutex _mutex;
    std::uint32_t _device = 0;
    bool _paused = false;
    std::jthread _opener;
};

}  // namespace Platform
