/*
 * Mixes mono sounds into interleaved stereo floats through a fixed table of voices. Play fills a
 * slot, Adjust and Stop find it again by its id, and Mix has Add move each busy slot on through
 * its sound before the sum is limited. One mutex guards the table, so a caller and the mixing
 * thread wait for each other. An id of 0 marks a free slot, even where that slot still holds a
 * sound.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr float FullScale = 32768;
// The most a gain may move in one frame: 1/320, so going from silence to a volume of 1 takes 320
// frames, or 10 ms.
constexpr float GainStep = 1 / (0.01f * Mixer::SampleRate);
constexpr float LimiterKnee = 0.8f;

/// Rounds off the peaks of sounds that pile up, where cutting them would crackle.
float Limit(float sample) {
    const float excess = std::abs(sample) - LimiterKnee;
    if (excess <= 0) return sample;
    constexpr float Headroom = 1 - LimiterKnee;
    // The slope of tanh is 1 at 0, so the curve leaves the knee without a corner and never passes
    // 1. A sum of 1.0 has an excess of 0.2 and comes out near 0.95.
    return std::copysign(LimiterKnee + Headroom * std::tanh(excess / Headroom), sample);
}

float SampleAt(const Sound& sound, double position, bool loop) {
    const auto index = static_cast<std::size_t>(position);
    // The last sample has no successor: a loop blends into its first sample, any other sound
    // repeats the last. Add keeps the position below the length, so the index itself is valid.
    const std::size_t afterLast = loop ? 0 : index;
    const float current = sound.samples[index];
    const float next = sound.samples[index + 1 < sound.samples.size() ? index + 1 : afterLast];
    return std::lerp(current, next, static_cast<float>(position - static_cast<double>(index))) / FullScale;
}

}  // namespace

Mixer::VoiceId Mixer::Play(std::shared_ptr<const Sound> sound, Controls controls, double startSeconds) {
    const std::lock_guard lock(_mutex);
    // Pairs compare the loop flag first, then the id. A free slot is (false, 0) and wins over all
    // others; next comes the lowest id that does not loop, and a loop is replaced only when every
    // voice loops.
    const auto importance = [](const Voice& voice) {
        return std::pair(voice.id != 0 && voice.playback.controls.loop, voice.id);
    };
    const double position = std::max(0.0, startSeconds) * sound->sampleRate;
    *std::ranges::min_element(_voices, {}, importance) = {
        .id = ++_lastId, .playback = {std::move(sound), controls}, .position = position, .gain = controls.volume};
    return _lastId;
}

void Mixer::Adjust(VoiceId id, Controls controls) {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) voice->playback.controls = controls;
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard lock(_mutex);
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    if (voice != _voices.end()) *voice = {};
}

std::vector<Mixer::Playback> Mixer::Playing() const {
    const std::lock_guard lock(_mutex);
    std::vector<Playback> playing;
    for (const Voice& voice : _voices) {
        if (voice.id != 0) playing.push_back(voice.playback);
    }
    return playing;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.id != 0) Add(voice, output);
    }
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::Add(Voice& voice, std::span<float> output) {
    const Sound& sound = *voice.playback.sound;
    const Controls& controls = voice.playback.controls;
    const auto length = static_cast<double>(sound.samples.size());
    // Samples of the sound for each output frame: a 16000 Hz sound at pitch 1 moves by 0.5. A
    // negative pitch stands still instead of running off the front.
    const double step = std::max(0.0, static_cast<double>(controls.pitch) * sound.sampleRate / SampleRate);
    const float left = std::clamp(1 - controls.pan, 0.0f, 1.0f);
    const float right = std::clamp(1 + controls.pan, 0.0f, 1.0f);

    for (std::size_t i = 0; i + 1 < output.size(); i += Channels) {
        if (voice.position >= length) {
            if (!controls.loop || sound.samples.empty()) {
                voice.id = 0;  // The sound stays, so that the device's thread never frees memory.
                return;
            }
            // Keeps the overshoot, so the loop holds its tempo: with a length of 100, position
            // 100.5 becomes 0.5. Empty sounds have left above, as a remainder by 0 is not a
            // number.
            voice.position = std::fmod(voice.position, length);
        }
        voice.gain += std::clamp(controls.volume - voice.gain, -GainStep, GainStep);
        const float sample = SampleAt(sound, voice.position, controls.loop) * voice.gain;
        output[i] += sample * left;
        output[i + 1] += sample * right;
        voice.position += step;
    }
}

}  // namespace Platform
