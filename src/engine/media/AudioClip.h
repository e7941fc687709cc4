#pragma once

#include <memory>
#include <string>

#include "engine/fields/Fields.h"

namespace Platform {
struct Sound;
}

namespace Engine {

/// A baked sound, named by its resource path: "Sounds/button". Copies share the samples. An empty clip is silent.
class AudioClip {
public:
    AudioClip() = default;

    /// Throws std::runtime_error when there is no such sound.
    static AudioClip Load(std::string path);
    /// Has another thread read every baked sound, for the first `Load` of each to take, until the world ends.
    static void PreloadAll();

    const std::string& Path() const { return _path; }
    /// In seconds.
    float Length() const;
    const std::shared_ptr<const Platform::Sound>& GetSound() const { return _sound; }

    explicit operator bool() const { return _sound != nullptr; }
    bool operator==(const AudioClip& other) const { return _path == other._path; }

private:
    std::string _path;
    std::shared_ptr<const Platform::Sound> _sound;
};

template <>
struct Codec<AudioClip> {
    static void Transfer(Fields& fields, AudioClip& clip);
};

}  // namespace Engine
