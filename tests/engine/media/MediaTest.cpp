/*
 * Checks video playback, the decoding and scaling of video pictures, and sounds with and without a
 * mixer. A player hands its texture to an image on the canvas; drawing that image is what causes a
 * frame to be decoded, and a later draw shows it. The expected pictures are decoded and shrunk
 * separately here and then compared pixel by pixel.
 */
#include <array>

#include "engine/canvas/RawImage.h"
#include "engine/fields/Xml.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPicture.h"
#include "engine/media/VideoPlayer.h"
#include "platform/Paths.h"
#include "platform/PendingWork.h"
#include "support/engine/CanvasTest.h"

namespace Engine {
namespace {

class MediaTest : public Testing::CanvasTest {
protected:
    // Subscribes before preparing, so that the report is counted even if it comes at once.
    VideoPlayer& Prepared(std::string clip) {
        auto& player = host.AddComponent<VideoPlayer>();
        player.SetClip(std::move(clip));
        player.OnPrepareCompleted.Subscribe(player, [this](VideoPlayer&) { ++reports; });
        player.Prepare();
        Step(2);
        return player;
    }

    void DrawFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            Draw();
        }
    }

    // Kept apart from the canvas objects, so that a test can destroy either without the other.
    Object& host = GetWorld().Persistent().CreateChild("Host");
    int reports = 0;
};

TEST_F(MediaTest, AVideoReachesItsLoopPointUnseenAndAHandlerMayHoldItThere) {
    VideoPlayer& player = Prepared("Videos/Business_1");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(player.Size(), Vec2(896, 204));

    int loops = 0;
    // The second loop point pauses the player, which is why ten seconds bring no third. Played
    // again without looping, it reaches the end once more and stops by itself.
    player.OnLoopPointReached.Subscribe(player, [&](VideoPlayer& ended) {
        if (++loops == 2) ended.Pause();
    });
    player.SetLoop(true);
    player.Play();
    Wait(10);
    EXPECT_EQ(loops, 2);

    player.SetLoop(false);
    player.Play();
    Wait(10);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(player.IsPlaying());
}

/// The pictures of a video's frames, decoded on their own.
class Frames {
public:
    explicit Frames(const std::string& clip) : _animation(Platform::BakedFolder() + "/" + clip + ".webp") {}

    Platform::Bitmap At(int frame) {
        // Decoding goes forwards only, so an earlier frame means starting again from the
        // beginning. Asking for frames in rising order decodes each of them once.
        if (frame < _animation.DecodedFrame()) _animation.Rewind();
        while (_animation.DecodedFrame() < frame) _animation.DecodeNext();
        const glm::ivec2 size = _animation.Size();
        // A copy of the pixels, which stays valid when the animation decodes on or is destroyed.
        return {size, {_animation.Pixels(), _animation.Pixels() + static_cast<size_t>(size.x) * size.y}};
    }

private:
    Platform::WebpAnimation _animation;
};

Platform::Bitmap FrameOf(const std::string& clip, int frame) {
    return Frames(clip).At(frame);
}

/// Each pixel the mean of the pixels that it covers, rounded: the first of them is the one at its place scaled up.
Platform::Bitmap Shrunk(const Platform::Bitmap& picture, glm::ivec2 size) {
    // A shown pixel covers from its own first pixel up to that of the next, so there are no gaps
    // or overlaps. From 896 to 581 the first ones are 0, 1, 3: the first shown pixel covers one
    // column, the second two.
    const auto first = [&](int shown, int axis) { return shown * picture.size[axis] / size[axis]; };
    Platform::Bitmap shrunk{size, {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::array<int, 4> sums{};
            for (int row = first(y, 1); row < first(y + 1, 1); ++row) {
                for (int column = first(x, 0); column < first(x + 1, 0); ++column) {
                    const Platform::Rgba pixel = picture.At(column, row);
                    sums = {sums[0] + pixel.r, sums[1] + pixel.g, sums[2] + pixel.b, sums[3] + pixel.a};
                }
            }
            const int count = (first(y + 1, 1) - first(y, 1)) * (first(x + 1, 0) - first(x, 0));
            // Adding half the count rounds to the nearest: a sum of 7 over 4 pixels gives (7 + 2)
            // / 4 = 2.
            const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
            shrunk.pixels.push_back({mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])});
        }
    }
    return shrunk;
}

class VideoPictureTest : public MediaTest {
protected:
    VideoPictureTest() {
        Show(R"(<Object name="Row" size="896 204"><RawImage/></Object>)");
        The<RawImage>("Row").SetTexture(player.GetTexture());
        player.Play();
    }

    // The row must have been drawn in the last frame, as its texture is taken from the first draw
    // call.
    const Platform::Bitmap& Shown() const { return *renderer.DrawCalls().at(0).texture; }

    // Initialised before the constructor's body uses it and before the picture below is taken from
    // it, so the order of these members matters.
    VideoPlayer& player = Prepared("Videos/Business_1");
    const VideoPicture& picture = static_cast<VideoPicture&>(*player.GetTexture());
};

TEST_F(VideoPictureTest, AVideoIsDecodedOnlyWhileItIsOnScreenAndShowsEachFrameOneDrawLate) {
    auto& image = The<RawImage>("Row");
    // Far outside the window: the player runs for sixty frames without one being decoded.
    image.Transform().SetAnchoredPosition({0, 5000});
    DrawFrames(60);
    EXPECT_EQ(picture.Animation()->DecodedFrame(), -1);

    image.Transform().SetAnchoredPosition({0, 0});
    // The first draw on screen merely asks for a frame; there is nothing to show yet, so the row
    // is not drawn at all.
    DrawFrames(1);
    EXPECT_EQ(picture.ShownFrame(), -1);
    EXPECT_TRUE(renderer.DrawCalls().empty());
    DrawFrames(14);
    // Read before the last step, because the picture then shows the frame that the previous draw
    // asked for.
    const double drawnAt = player.Time();
    DrawFrames(1);
    ASSERT_EQ(picture.ShownFrame(), picture.Animation()->FrameAt(drawnAt));
    // The window is half as wide as the canvas layout, so the picture of 896 by 204 is kept at
    // half its size.
    EXPECT_EQ(Shown().pixels, Shrunk(FrameOf("Videos/Business_1", picture.ShownFrame()), {448, 102}).pixels);

    player.SetTime(0);
    // One draw to ask for the frame and one to show it.
    DrawFrames(2);
    EXPECT_EQ(picture.ShownFrame(), 0);
    EXPECT_EQ(Shown().pixels, Shrunk(FrameOf("Videos/Business_1", 0), {448, 102}).pixels);
}

TEST_F(VideoPictureTest, AVideoIsShownAtTheWindowsShareOfItsSizeAsTheMeanOfItsPixels) {
    // Paused, the player stays at the time that is set, so two draws end on the frame asked for.
    player.Pause();
    // From one frame to the next only a part changes, and only that is shrunk again.
    Frames expected("Videos/Business_1");
    int frames = 0;
    for (double time = 0; time < player.Length(); time += 0.01) {
        const int frame = picture.Animation()->FrameAt(time);
        // Steps of 0.01 seconds meet the same frame several times; it is compared once.
        if (frame == picture.ShownFrame()) continue;
        player.SetTime(time);
        DrawFrames(2);
        ASSERT_EQ(picture.ShownFrame(), frame);
        ASSERT_EQ(Shown().size, glm::ivec2(448, 102));
        ASSERT_EQ(Shown().pixels, Shrunk(expected.At(frame), {448, 102}).pixels) << "frame " << frame;
        ++frames;
    }
    EXPECT_GT(frames, 12);

    renderer.Resize({1080, 1920});
    DrawFrames(2);
    EXPECT_EQ(Shown().size, glm::ivec2(896, 204));
    const Platform::Bitmap last = expected.At(picture.ShownFrame());
    EXPECT_EQ(Shown().pixels, last.pixels);
    // Where some shown pixels cover more than others.
    renderer.Resize({700, 1244});
    DrawFrames(2);
    // 700 / 1080 of 896 by 204 is 580.7 by 132.2, rounded to 581 by 132.
    EXPECT_EQ(Shown().size, glm::ivec2(581, 132));
    EXPECT_EQ(Shown().pixels, Shrunk(last, {581, 132}).pixels);
}

TEST_F(VideoPictureTest, AnUnseenVideoLetsItsMemoryGoAndComesBackOnTheRightFrame) {
    DrawFrames(30);
    auto& image = The<RawImage>("Row");
    image.SetActive(false);
    Wait(VideoPicture::SecondsKeptUnseen + 0.5);
    // After this long unseen, the shown frame and the decoded pixels are both gone, while the
    // animation itself stays and can decode again.
    EXPECT_EQ(picture.ShownFrame(), -1);
    EXPECT_EQ(picture.Animation()->DecodedFrame(), -1);
    EXPECT_EQ(picture.Animation()->Pixels(), nullptr);

    image.SetActive(true);
    DrawFrames(1);
    // The clock ran on while the video was hidden, so it has to come back at the player's present
    // time, not where it was last seen.
    const double drawnAt = player.Time();
    DrawFrames(1);
    ASSERT_EQ(picture.ShownFrame(), picture.Animation()->FrameAt(drawnAt));
    EXPECT_EQ(Shown().pixels, Shrunk(FrameOf("Videos/Business_1", picture.ShownFrame()), {448, 102}).pixels);
}

TEST_F(MediaTest, AVideoMayBeClosedOrDestroyedWhileItsFrameIsBeingDecoded) {
    VideoPlayer& player = Prepared("Videos/Business_1");
    Object& canvas = Show(R"(<Object name="Row" size="896 204"><RawImage/></Object>)");
    The<RawImage>("Row").SetTexture(player.GetTexture());
    // Weak, so that the test itself does not keep the picture alive.
    const std::weak_ptr<TextureSource> picture = player.GetTexture();
    player.Play();
    // Frames are decoded in sequence, so one this far in takes long enough for the clip to be
    // replaced while the work is under way.
    player.SetTime(1.9);
    Draw();
    player.SetClip("Videos/Business_2");
    player.Play();
    Step();
    player.SetTime(1.9);
    Draw();

    canvas.Destroy();
    host.Destroy();
    GetWorld().Step(0);
    // The work in the background may still hold the picture, so it has to finish before the check
    // that nothing does.
    Platform::PendingWork::WaitForAll();
    EXPECT_TRUE(picture.expired());
}

TEST_F(MediaTest, AMissingVideoIsLoggedAndStillReports) {
    ExpectLog("Videos/Nothing");
    // Completion is reported even on failure, so whoever waits for it has to ask whether the
    // player is prepared.
    EXPECT_FALSE(Prepared("Videos/Nothing").IsPrepared());
    EXPECT_EQ(reports, 1);
}

TEST_F(MediaTest, APreloadedSoundIsTakenOnceAndIsTheSameAsOneReadThen) {
    AudioClip::PreloadAll();
    // The first load takes the preloaded sound away and the second reads the file, hence two
    // sounds with equal samples.
    const AudioClip preloaded = AudioClip::Load("Sounds/achieve");
    const AudioClip read = AudioClip::Load("Sounds/achieve");
    EXPECT_NE(preloaded.GetSound(), read.GetSound());
    EXPECT_EQ(preloaded.GetSound()->samples, read.GetSound()->samples);
    EXPECT_EQ(preloaded.Length(), read.Length());
}

TEST_F(MediaTest, ASourceDrivesTheMixerAndFallsSilentWithItsObject) {
    Platform::Provided<Platform::Mixer> mixer;
    auto& source = host.AddComponent<AudioSource>();
    const AudioClip clip = AudioClip::Load("Sounds/button");
    source.SetClip(clip);
    source.Play();
    // Set after playing has begun, so the loop and volume have to reach the sound that is already
    // running.
    source.SetLoop(true);
    source.SetVolume(0.5F);
    // The scale multiplies the source's volume without a limit at 1: 0.5 * 3 = 1.5. The silent
    // shot and the one without a clip do not reach the mixer, which leaves two sounds.
    source.PlayOneShot(clip, 3);
    source.PlayOneShot(clip, 0);
    source.PlayOneShot({});
    Wait(3);
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(mixer.Playing().size(), 2u);
    EXPECT_TRUE(mixer.Playing()[0].controls.loop);

    host.Destroy();
    Step();
    // The looping sound ends with its source, while the one-shot plays on and is now the first in
    // the list.
    ASSERT_EQ(mixer.Playing().size(), 1u);
    EXPECT_EQ(mixer.Playing()[0].controls.volume, 1.5F);
}

TEST_F(MediaTest, WithoutAMixerAClipStillRunsItsLength) {
    auto& source = host.AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("Sounds/achieve"));
    source.Play();
    // Checked 0.1 seconds before the end and 0.1 after it: with no mixer to tell, the clip's
    // length decides when it is over.
    Wait(source.Clip().Length() - 0.1);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MediaTest, AnUnknownSoundIsAnErrorWithFileAndLine) {
    AudioClip clip;
    const XmlElement element = ParseXml("\n<Clip>Sounds/nothing</Clip>", "Audio.xml");
    EXPECT_THAT([&] { ReadXml(element, Field(clip)); },
                testing::ThrowsMessage<FieldError>(testing::HasSubstr("Audio.xml:2")));
}

}  // namespace
}  // namespace Engine
