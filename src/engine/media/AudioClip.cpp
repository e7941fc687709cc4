#include "engine/media/AudioClip.h"

#include "platform/Paths.h"
#include "platform/sound/Sound.h"
#include "platform/storage/Files.h"

namespace Engine {
namespace {

std::string FileOf(const std::string& path) {
    return Platform::BakedFolder() + "/" + path + ".wav";
}

std::optional<AudioClip> ParseClip(const std::string& path) {
    if (path.empty()) return AudioClip();
    if (!Platform::Files::Exists(FileOf(path))) return std::nullopt;
    return AudioClip::Load(path);
}

}  // namespace

AudioClip AudioClip::Load(std::string path) {
    AudioClip clip;
    clip._sound = std::make_shared<Platform::Sound>(Platform::Sound::FromWav(Platform::Files::Read(FileOf(path))));
    clip._path = std::move(path);
    return clip;
}

float AudioClip::Length() const {
    return _sound ? static_cast<float>(_sound->Seconds()) : 0;
}

void Codec<AudioClip>::Transfer(Fields& fields, AudioClip& clip) {
    fields.AsText(clip, "a sound", ParseClip, [](const AudioClip& printed) { return printed.Path(); });
}

}  // namespace Engine
