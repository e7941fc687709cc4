/*
 * Checks the mixer's arithmetic, its output device and the reading of WAV files. Sounds of a
 * constant level make the expected output easy to add up: Level builds them, Play starts them as
 * voices, and Mix draws interleaved left and right samples. The WAV test builds its files in
 * memory with Wav and Format.
 */
#include <cstdlib>
#include <thread>

#include "platform/sound/Mixer.h"
#include "platform/sound/SoundOutput.h"
#include "support/StrictTest.h"

namespace Platform {
namespace {

using testing::Each;
using testing::ElementsAre;

class MixerTest : public Testing::StrictTest {
protected:
    /// A quarter of full scale, for that many samples.
    static std::shared_ptr<const Sound> Level(std::size_t samples) {
        // 8192 / 32768 = 0.25 in the mixer's output.
        return std::make_shared<Sound>(Sound{Mixer::SampleRate, std::vector<std::int16_t>(samples, 8192)});
    }

    std::vector<float> Mix(std::size_t samples) {
        std::vector<float> output(samples * Mixer::Channels);
        mixer.Mix(output);
        return output;
    }

    Mixer mixer;
};

TEST_F(MixerTest, AddsVoicesByTheirVolumePanAndPitchUntilTheyEnd) {
    // The first voice gives 0.25 * 2 = 0.5 on the left only, for one frame. The second plays its
    // four samples at double speed, 0.25 on both sides for two frames. So the left starts at 0.75
    // and the third frame is silent. The empty loop must end although it is set to repeat.
    mixer.Play(Level(1), {.volume = 2, .pan = -1});
    mixer.Play(Level(4), {.pitch = 2});
    mixer.Play(Level(0), {.loop = true});
    EXPECT_THAT(Mix(3), ElementsAre(0.75f, 0.25f, 0.25f, 0.25f, 0, 0));
    EXPECT_TRUE(mixer.Playing().empty());
}

TEST_F(MixerTest, MutingFadesInsteadOfClicking) {
    const Mixer::VoiceId music = mixer.Play(Level(3), {.loop = true});
    mixer.Adjust(music, {.volume = 0, .loop = true});
    const std::vector<float> output = Mix(1000);
    // The first sample is still close to the old 0.25, since a sudden drop would be heard as a
    // click.
    EXPECT_GT(output.front(), 0.24f);
    EXPECT_EQ(output.back(), 0);
    mixer.Stop(music);
    EXPECT_TRUE(mixer.Playing().empty());
}

TEST_F(MixerTest, AFloodOfEffectsNeitherClipsNorSilencesTheMusic) {
    mixer.Play(Level(3), {.loop = true});
    // Unlimited, the sum would reach 101 * 0.25 = 25.25. The effects last five frames, so the
    // second Mix holds the music alone, back at its full 0.25.
    for (int i = 0; i < 100; ++i) mixer.Play(Level(5), {});
    EXPECT_THAT(Mix(10), Each(testing::Le(1.0f)));
    EXPECT_THAT(Mix(10), Each(0.25f));
}

TEST_F(MixerTest, ADeviceDrainsItAndNoDeviceIsNoError) {
    mixer.Play(Level(100), {});
    // With no such driver the voice stays, as nothing drains it.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SoundOutput(mixer).SetPaused(true);
    EXPECT_EQ(mixer.Playing().size(), 1u);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SoundOutput output(mixer);
    for (int i = 0; i < 5000 && !mixer.Playing().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(mixer.Playing().empty());
}

/// The bytes of a WAV file with the chunks given, each an id and its content.
std::string Wav(std::initializer_list<std::pair<std::string_view, std::string>> chunks) {
    const auto number = [](std::uint32_t value, std::size_t bytes) {
        std::string text;
        for (std::size_t i = 0; i < bytes; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
        return text;
    };
    std::string body = "WAVE";
    for (const auto& [id, content] : chunks) {
        // A chunk of odd length is followed by a zero byte that its size does not count.
        body += std::string(id) + number(content.size(), 4) + content + std::string(content.size() % 2, '\0');
    }
    return "RIFF" + number(body.size(), 4) + body;
}

std::string Format(std::uint16_t format, std::uint16_t channels, std::uint16_t bits) {
    // The bytes 0x22, 0x56 are 22050 with the low byte first.
    const std::string header = {static_cast<char>(format), 0, static_cast<char>(channels), 0, 0x22, 0x56, 0, 0};
    return header + std::string(6, 0) + std::string{static_cast<char>(bits), 0};
}

TEST_F(MixerTest, AWavFileGivesItsSamplesAndWhatIsNoneOfOursIsRefused) {
    const std::string samples = {1, 0, -1, -1, 0, -128};
    const Sound sound = Sound::FromWav(Wav({{"LIST", "odd"}, {"fmt ", Format(1, 1, 16)}, {"data", samples}}));
    EXPECT_EQ(sound.sampleRate, 22050);
    EXPECT_THAT(sound.samples, ElementsAre(1, -1, -32768));

    // In turn: empty, no RIFF layout, no format, no samples, two channels, format 3, 8 bits, and a
    // chunk header cut short.
    for (const std::string& refused :
         {std::string(), std::string("RIFF and nothing more"), Wav({{"data", samples}}),
          Wav({{"fmt ", Format(1, 1, 16)}}), Wav({{"fmt ", Format(1, 2, 16)}, {"data", samples}}),
          Wav({{"fmt ", Format(3, 1, 16)}, {"data", samples}}), Wav({{"fmt ", Format(1, 1, 8)}, {"data", samples}}),
          Wav({{"fmt ", Format(1, 1, 16)}}).append("data\xFF")}) {
        EXPECT_THROW(Sound::FromWav(refused), std::runtime_error) << testing::PrintToString(refused);
    }
}

}  // namespace
}  // namespace Platform
