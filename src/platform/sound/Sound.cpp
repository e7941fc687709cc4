/*
 * Turns the bytes of a WAV file into a Sound. FromWav checks the header and then walks the chunks
 * up to the first one with samples, using a Reader that gives out views from the front and
 * shortens what is left. Each chunk gets a Reader of its own, so its fields cannot run on into the
 * next chunk. The views point into the caller's bytes until the samples are copied at the end.
 */
#include "platform/sound/Sound.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace Platform {
namespace {

static_assert(std::endian::native == std::endian::little, "the samples are copied as they lie in the file");

constexpr std::uint16_t Pcm = 1;
constexpr std::uint16_t SampleBits = 16;

/// Reads little-endian numbers and chunks from the front of the bytes that are left.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    bool Empty() const { return _rest.empty(); }

    std::string_view Take(std::size_t count) {
        if (count > _rest.size()) throw std::runtime_error("a WAV file that ends too soon");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Number() {
        T value{};
        const std::string_view bytes = Take(sizeof(T));
        // Copied rather than cast, because a number in the file need not be aligned for its type.
        std::memcpy(&value, bytes.data(), bytes.size());
        return value;
    }

private:
    std::string_view _rest;
};

}  // namespace

Sound Sound::FromWav(std::string_view file) {
    Reader riff(file);
    if (riff.Take(4) != "RIFF") throw std::runtime_error("not a WAV file");
    // The size of the whole is passed over; the walk ends with the bytes themselves.
    riff.Number<std::uint32_t>();
    if (riff.Take(4) != "WAVE") throw std::runtime_error("not a WAV file");

    std::optional<int> sampleRate;
    std::optional<std::string_view> samples;
    // Stops at the samples, so a format chunk that came after them would not be seen and the file
    // would be refused. Chunks with other ids are skipped whole.
    while (!riff.Empty() && !samples) {
        const std::string_view id = riff.Take(4);
        const auto size = riff.Number<std::uint32_t>();
        Reader chunk(riff.Take(size));
        if (size % 2 != 0 && !riff.Empty()) riff.Take(1);  // Chunks start at even offsets.
        if (id == "fmt ") {
            const auto format = chunk.Number<std::uint16_t>();
            const auto channels = chunk.Number<std::uint16_t>();
            const auto rate = chunk.Number<std::uint32_t>();
            chunk.Take(6);  // Bytes a second and a frame: both follow from the rest.
            const auto bits = chunk.Number<std::uint16_t>();
            // A rate of 0 would make Seconds divide by zero, and one above INT32_MAX does not fit
            // the field.
            if (format != Pcm || channels != 1 || bits != SampleBits || rate == 0 || rate > INT32_MAX) {
                throw std::runtime_error("not 16-bit mono sound");
            }
            sampleRate = static_cast<int>(rate);
        } else if (id == "data") {
            samples = chunk.Take(size);
        }
    }
    if (!sampleRate || !samples) throw std::runtime_error("a WAV file without its format or its samples");

    // The division rounds down: 7 bytes give 3 samples, and the odd byte is dropped.
    Sound sound{.sampleRate = *sampleRate,
                .samples = std::vector<std::int16_t>(samples->size() / sizeof(std::int16_t))};
    std::memcpy(sound.samples.data(), samples->data(), sound.samples.size() * sizeof(std::int16_t));
    return sound;
}

}  // namespace Platform
