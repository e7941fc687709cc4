/*
 * Plays music, sounds and videos without booting the whole game, and reads the result from the
 * audio source, a provided mixer or the video players. The audio tests set the player's switches
 * and the service's pause separately, since both decide what is heard. The video tests create one
 * row on a canvas and bind it to a business's video.
 */
#include "engine/canvas/RawImage.h"
#include "platform/sound/Mixer.h"
#include "support/engine/CanvasTest.h"
#include "support/game/SaveWith.h"
#include "ui/audio/AudioKit.h"
#include "ui/audio/AudioService.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"
#include "ui/video/VideoManager.h"
#include "ui/video/VideoPlayerCtrlComponent.h"

namespace Testing {
namespace {

using namespace Velmora;

class GameAudioTest : public EngineTest {
protected:
    GameAudioTest() { audio.Initialize(); }
    // Ends the world while the mixer below still exists.
    ~GameAudioTest() override { EndWorld(); }

    static Engine::AudioSource& Music() { return AudioKit::Instance().BackgroundAudio()->Source(); }

    // Members are set up in this order, so the mixer and the installed save are there before the
    // audio service is fetched and the constructor initializes it.
    Platform::Provided<Platform::Mixer> mixer;
    SettingSwicher& switches = SaveWith().InstallWithoutBoot().SettingSwicher;
    AudioService& audio = AudioService::Instance();
    const AudioSetting& clips = ViewSettings().GetAudioSetting();
};

TEST_F(GameAudioTest, TheMusicPlaysOnAndIsHeardOnlyWhileSwitchedOnAndNotPaused) {
    switches.SetMusicOn(false);
    audio.PlayBackgroundMusic(clips.mainBGM, 0.5F);
    // Switched off means silent, not stopped: the time checked below shows that the music ran on.
    EXPECT_EQ(Music().Volume(), 0);
    switches.SetMusicOn(true);
    Wait(1);
    // Asking for the clip that already plays neither restarts it nor takes over the new volume.
    audio.PlayBackgroundMusic(clips.mainBGM, 1);
    EXPECT_EQ(Music().Volume(), 0.5F);
    EXPECT_GT(Music().Time(), 0.9);

    audio.PauseAudio();
    EXPECT_EQ(Music().Volume(), 0);
    audio.UnPauseAudio();
    EXPECT_EQ(Music().Volume(), 0.5F);

    audio.PauseAudio();
    // Switched off during the pause, so ending the pause must not bring the old volume back.
    switches.SetMusicOn(false);
    audio.UnPauseAudio();
    EXPECT_EQ(Music().Volume(), 0);
}

TEST_F(GameAudioTest, AFadeEndsInSilenceAndThenReports) {
    audio.PlayBackgroundMusic(clips.mainBGM);
    int reports = 0;
    AudioKit::Instance().BackgroundAudio()->FadeoutAndStop(1, [&] { ++reports; });
    Wait(0.5);
    // Half of the one-second fade has passed, so the volume is halfway from 1 to 0.
    EXPECT_NEAR(Music().Volume(), 0.5F, 0.05F);
    EXPECT_EQ(reports, 0);
    Wait(0.6);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(reports, 1);
}

TEST_F(GameAudioTest, SoundsFollowTheirOwnSwitch) {
    switches.SetMusicOn(false);
    // Neither the music switch nor the pause may silence the first sound. The second is played
    // after the sound switch goes off.
    audio.PauseAudio();
    audio.PlayOneShot(clips.GetGold);
    switches.SoundOn = false;
    audio.PlayOneShot(clips.GetMoney);

    // Muted playbacks may be listed too, so the volume decides what counts.
    const auto isHeard = [](const Platform::Mixer::Playback& playback) { return playback.controls.volume > 0; };
    EXPECT_EQ(std::ranges::count_if(mixer.Playing(), isHeard), 1);
}

class BusinessVideoTest : public CanvasTest {
protected:
    VideoPlayerCtrlComponent& ShowRow(int businessId) {
        Show(R"(<Object name="Video"><RawImage/><VideoPlayerCtrlComponent/></Object>)");
        auto& row = The<VideoPlayerCtrlComponent>("Video");
        row.Init(businessId);
        return row;
    }

    VideoManager& videos = VideoManager::Instance();
};

TEST_F(BusinessVideoTest, OnlyTheLatestDelayStartsTheVideo) {
    videos.Initialize();
    Step();
    EXPECT_FALSE(videos.FinishedVideoInitialize());
    VideoPlayerCtrlComponent& row = ShowRow(3);
    // One frame after the start was too early, but the videos are ready once a row is shown.
    EXPECT_TRUE(videos.FinishedVideoInitialize());
    EXPECT_EQ(row.Transform().Size(), Engine::Vec2(896, 204));
    int loops = 0;
    row.OnLoopPointReachedCallBack.Subscribe(row, [&](auto&, auto&) { ++loops; });
    Step();  // A frame with no start to wait for.

    row.DelayPlayVideo(0.5F);
    // Replaces the first delay, so nothing plays at 0.9 seconds although 0.5 has long passed. The
    // video then starts at 1 and reaches its end once by 3.1.
    row.DelayPlayVideo(1);
    Wait(0.9);
    EXPECT_FALSE(videos.GetVideoPlayer(3)->IsPlaying());
    Wait(2.2);
    EXPECT_EQ(loops, 1);

    videos.GetVideoPlayer(3)->Pause();
    row.Continue();
    EXPECT_TRUE(videos.GetVideoPlayer(3)->IsPlaying());
}

TEST_F(BusinessVideoTest, AVideoThatCannotBePreparedHoldsNothingUp) {
    ExpectLog("Videos/Missing");
    videos.Initialize();
    videos.GetVideoPlayer(3)->SetClip("Videos/Missing");
    // The preparation fails, and the failure has to count as finished, or the check below would
    // stay false.
    videos.GetVideoPlayer(3)->Prepare();
    Step();

    VideoPlayerCtrlComponent& row = ShowRow(3);
    EXPECT_TRUE(videos.FinishedVideoInitialize());
    row.DelayPlayVideo(0.1F);
    row.Continue();
    Wait(0.2);
    // Neither the delayed start nor the resume has a picture to show, so the row stays without a
    // texture.
    EXPECT_EQ(The<Engine::RawImage>("Video").GetTexture(), nullptr);
}

}  // namespace
}  // namespace Testing
