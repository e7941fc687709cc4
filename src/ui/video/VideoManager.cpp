/*
 * Creates a looping player for each business's video and prepares them all up front. Each
 * completion is counted, and a player that could not be prepared is removed, so a later look-up
 * for that business gives null.
 */
#include "ui/video/VideoManager.h"

#include "foundation/numbers/NumberText.h"

namespace Velmora {
namespace {

using Engine::VideoPlayer;

constexpr std::string_view BUSINESS_VIDEO_PATH_FORMAT = "Videos/Business_{0}";

}  // namespace

void VideoManager::Initialize() {
    // Ids run from 1 to 10, giving clips "Videos/Business_1" to "Videos/Business_10".
    for (int businessId = 1; businessId <= BusinessCount; ++businessId) {
        auto& player = GetObject().AddComponent<VideoPlayer>();
        player.SetLoop(true);
        player.OnPrepareCompleted.Subscribe(*this, [this](VideoPlayer& done) { OnPrepareCompleted(done); });
        player.SetClip(FormatText(BUSINESS_VIDEO_PATH_FORMAT, businessId));
        player.Prepare();
        _businessVideoPlayerDic[businessId] = player;
    }
}

void VideoManager::OnPrepareCompleted(VideoPlayer& player) {
    // Counted before the check, because a failed video must not keep FinishedVideoInitialize false
    // for ever.
    ++_prepareCompletedNum;
    if (!player.IsPrepared()) return RemoveVideoPlayer(player);
    player.SetTime(0);
    player.Pause();
}

VideoPlayer* VideoManager::GetVideoPlayer(int businessId) const {
    const auto found = _businessVideoPlayerDic.find(businessId);
    return found == _businessVideoPlayerDic.end() ? nullptr : found->second.Get();
}

void VideoManager::RemoveVideoPlayer(VideoPlayer& player) {
    // The entry goes first, while the player can still be compared by address.
    std::erase_if(_businessVideoPlayerDic, [&player](const auto& entry) { return entry.second.Get() == &player; });
    player.DestroyComponent();
}

}  // namespace Velmora
