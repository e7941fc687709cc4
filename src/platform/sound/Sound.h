#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform {

/// A mono recording in memory.
struct Sound {
    int sampleRate = 1;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }

    /// Reads the bytes of a 16-bit mono WAV file. Throws std::runtime_error.
    static Sound FromWav(std::string_view file);
};

}  // namespace Platform
