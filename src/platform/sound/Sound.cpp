#include "platform/sound/Sound.h"

#include <memory>
#include <stdexcept>

#include <SDL_audio.h>

namespace Platform {

Sound Sound::FromWav(std::string_view file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &bytes, &length) == nullptr) {
        throw std::runtime_error("not a WAV file");
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) throw std::runtime_error("not 16-bit mono sound");

    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {.sampleRate = format.freq, .samples = {samples, samples + length / sizeof(std::int16_t)}};
}

}  // namespace Platform
