#pragma once

#include <map>

#include "engine/media/VideoPlayer.h"
#include "engine/scene/MonoSingleton.h"

namespace Velmora {

/// Owns one player for each business's video, which the rows share for the whole run.
class VideoManager : public Engine::MonoSingleton<VideoManager> {
public:
    static constexpr int BusinessCount = 10;

    void Initialize();
    /// A video that cannot be prepared counts as done.
    bool FinishedVideoInitialize() const { return _prepareCompletedNum >= BusinessCount; }

    /// Null for a business without a video that can be played.
    Engine::VideoPlayer* GetVideoPlayer(int businessId) const;
    void RemoveVideoPlayer(Engine::VideoPlayer& player);

private:
    void OnPrepareCompleted(Engine::VideoPlayer& player);

    std::map<int, Engine::Handle<Engine::VideoPlayer>> _businessVideoPlayerDic;
    int _prepareCompletedNum = 0;
};

}  // namespace Velmora
