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
    EXPECT_GT(output.front(), 0.24f);
    EXPECT_EQ(output.back(), 0);
    mixer.Stop(music);
    EXPECT_TRUE(mixer.Playing().empty());
}

TEST_F(MixerTest, AFloodOfEffectsNeitherClipsNorSilencesTheMusic) {
    mixer.Play(Level(3), {.loop = true});
    for (int i = 0; i < 100; ++i) mixer.Play(Level(5), {});
    EXPECT_THAT(Mix(10), Each(testing::Le(1.0f)));
    EXPECT_THAT(Mix(10), Each(0.25f));
}

TEST_F(MixerTest, ADeviceDrainsItAndNoDeviceIsNoError) {
    mixer.Play(Level(100), {});
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SoundOutput(mixer).SetPaused(true);
    EXPECT_EQ(mixer.Playing().size(), 1u);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const SoundOutput output(mixer);
    for (int i = 0; i < 5000 && !mixer.Playing().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_TRUE(mixer.Playing().empty());
}

TEST_F(MixerTest, WhatIsNotAWavFileIsRefused) {
    EXPECT_THROW(Sound::FromWav(""), std::runtime_error);
    EXPECT_THROW(Sound::FromWav("RIFF and nothing more"), std::runtime_error);
}

}  // namespace
}  // namespace Platform
