/*
 * Loads baked WAV sounds by resource path, either on demand or ahead of time on one background
 * thread. `PreloadAll` lists the sounds folder and keeps a future for each file; `Load` takes that
 * future if there is one, waiting for it if need be, and otherwise reads the file itself. A
 * preloaded sound is handed over once, so a second `Load` of the same path reads the file again.
 */
#include "engine/media/AudioClip.h"

#include <filesystem>
#include <future>
#include <map>
#include <thread>

#include "engine/core/Singleton.h"
#include "platform/Paths.h"
#include "platform/PendingWork.h"
#include "platform/sound/Sound.h"
#include "platform/storage/Files.h"

namespace Engine {
namespace {

constexpr std::string_view SoundsFolder = "Sounds";

using SoundPointer = std::shared_ptr<const Platform::Sound>;

std::string FileOf(const std::string& path) {
    return Platform::BakedFolder() + "/" + path + ".wav";
}

SoundPointer Read(const std::string& path) {
    return std::make_shared<const Platform::Sound>(Platform::Sound::FromWav(Platform::Files::Read(FileOf(path))));
}

/// The sounds that another thread reads, each until it is taken.
class Preloaded : public Singleton<Preloaded> {
public:
    void Start() {
        if (_reader.joinable()) return;
        std::vector<std::pair<std::string, std::promise<SoundPointer>>> reads;
        const std::filesystem::path folder = Platform::BakedFolder() + "/" + std::string(SoundsFolder);
        std::error_code missing;
        // With the error code, a folder that cannot be opened gives no files instead of an
        // exception. Subfolders are not searched.
        for (const auto& file : std::filesystem::directory_iterator(folder, missing)) {
            if (file.path().extension() != ".wav") continue;
            // The key has to equal the path given to `Load`, so "button.wav" becomes
            // "Sounds/button".
            std::string path = std::string(SoundsFolder) + "/" + file.path().stem().string();
            _sounds.emplace(path, reads.emplace_back(path, std::promise<SoundPointer>()).second.get_future());
        }
        // The thread owns the promises and never touches `_sounds`, which has no lock.
        _reader = std::jthread([reads = std::move(reads), mark = Platform::PendingWork()]() mutable {
            for (auto& [path, sound] : reads) {
                try {
                    sound.set_value(Read(path));
                } catch (...) {
                    // The `Load` that takes this sound gets the exception, and the remaining
                    // sounds are still read.
                    sound.set_exception(std::current_exception());
                }
            }
        });
    }

    /// Waits for it if need be. Empty when it was never asked for, or was taken.
    SoundPointer Take(const std::string& path) {
        const auto found = _sounds.find(path);
        if (found == _sounds.end()) return nullptr;
        // Taken out before the wait, since `get` may throw: a later `Load` then finds no entry and
        // reads the file itself.
        std::future<SoundPointer> sound = std::move(found->second);
        _sounds.erase(found);
        return sound.get();
    }

private:
    std::map<std::string, std::future<SoundPointer>> _sounds;
    std::jthread _reader;
};

std::optional<AudioClip> ParseClip(const std::string& path) {
    if (path.empty()) return AudioClip();
    if (!Platform::Files::Exists(FileOf(path))) return std::nullopt;
    return AudioClip::Load(path);
}

}  // namespace

AudioClip AudioClip::Load(std::string path) {
    AudioClip clip;
    clip._sound = Preloaded::Instance().Take(path);
    if (!clip._sound) clip._sound = Read(path);
    clip._path = std::move(path);
    return clip;
}

void AudioClip::PreloadAll() {
    Preloaded::Instance().Start();
}

float AudioClip::Length() const {
    return _sound ? static_cast<float>(_sound->Seconds()) : 0;
}

void Codec<AudioClip>::Transfer(Fields& fields, AudioClip& clip) {
    fields.AsText(clip, "a sound", ParseClip, [](const AudioClip& printed) { return printed.Path(); });
}

}  // namespace Engine
