#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Service.h"
#include "platform/sound/Sound.h"

namespace Platform {

/// Adds up the sounds that are playing. An optional service: without it the game is silent. Any thread may use it.
class Mixer {
public:
    static constexpr int SampleRate = 32000;
    static constexpr int Channels = 2;
    static constexpr std::size_t MaxVoices = 24;

    /// Names one playing of a sound. Never 0; once that playing is over, it names nothing.
    using VoiceId = std::uint64_t;

    struct Controls {
        float volume = 1;  ///< May be above 1.
        float pitch = 1;
        float pan = 0;  ///< From -1, left, to 1.
        bool loop = false;
    };

    struct Playback {
        std::shared_ptr<const Sound> sound;
        Controls controls;
    };

    /// When every voice is taken, the oldest sound that does not loop gives way.
    VoiceId Play(std::shared_ptr<const Sound> sound, Controls controls, double startSeconds = 0);
    void Adjust(VoiceId id, Controls controls);
    void Stop(VoiceId id);

    /// Everything that has been started and not yet mixed to its end.
    std::vector<Playback> Playing() const;

    /// Fills `output` with the next samples, left and right in turn, between -1 and 1.
    void Mix(std::span<float> output);

private:
    struct Voice {
        VoiceId id = 0;  ///< 0 when it is free.
        Playback playback;
        double position = 0;  ///< In samples of the sound.
        float gain = 0;       ///< Follows the volume over a few milliseconds, because a jump would click.
    };

    static void Add(Voice& voice, std::span<float> output);

    mutable std::mutex _mutex;
    std::array<Voice, MaxVoices> _voices;
    VoiceId _lastId = 0;
};

}  // namespace Platform
