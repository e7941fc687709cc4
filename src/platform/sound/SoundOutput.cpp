#include "platform/sound/SoundOutput.h"

#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "platform/Log.h"

namespace Platform {

namespace {

constexpr int BufferSamples = 512;

void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA, where SDL has brought it in, would print eight lines about it.
void SilenceAlsa() {
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

}  // namespace

SoundOutput::SoundOutput(Mixer& mixer) {
    SilenceAlsa();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _opener = std::jthread([this, &mixer] {
        Open(mixer);
        SDL_TLSCleanup();  // SDL keeps its error text for each thread, and frees it by itself only for its own threads.
    });
}

SoundOutput::~SoundOutput() {
    _opener.join();
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::SetPaused(bool paused) {
    const std::lock_guard lock(_mutex);
    // Each frame asks; the device is told only of a change, as telling it waits for its thread's mixing.
    if (std::exchange(_paused, paused) == paused) return;
    if (_device != 0) SDL_PauseAudioDevice(_device, paused ? SDL_TRUE : SDL_FALSE);
}

void SoundOutput::Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("No sound: {}", SDL_GetError());
        return;
    }
    const SDL_AudioSpec format{.freq = Mixer::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::Channels,
                               .samples = BufferSamples,
                               .callback = Fill,
                               .userdata = &mixer};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0) {
        Log::Info("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    const std::lock_guard lock(_mutex);
    _device = device;
    SDL_PauseAudioDevice(_device, _paused ? SDL_TRUE : SDL_FALSE);
}

}  // namespace Platform
