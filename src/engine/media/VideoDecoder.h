#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Singleton.h"
#include "platform/PendingWork.h"
#include "platform/webp/WebpAnimation.h"

namespace Engine {

/// One video's frames as the decoder and its picture share them. While `queued` is set the decoder owns everything
/// here but the animation's constant parts (its size, length and timing); once it is clear again the picture does, and
/// the pixels hold `wanted`.
struct VideoFrames {
    explicit VideoFrames(std::string file) : animation(std::move(file)) {}

    Platform::WebpAnimation animation;
    /// The frame to decode up to; an earlier one than the decoded frame rewinds.
    int wanted = -1;
    /// What the decoded frames changed since the picture last cleared it. Empty when nothing did.
    Platform::PixelRect changed{};
    /// Why decoding stopped for good.
    std::exception_ptr failure;
    std::optional<Platform::PendingWork> mark;
    std::atomic<bool> queued = false;
};

/// The thread that decodes the videos' pictures, so that a frame never waits for one. Once its queue has grown to the
/// number of videos, it allocates nothing on the main thread.
class VideoDecoder : public Singleton<VideoDecoder> {
public:
    VideoDecoder();
    /// Drops what is queued, without decoding it.
    ~VideoDecoder();

    /// Only from the main thread, and only while `frames` is not queued.
    void Decode(std::shared_ptr<VideoFrames> frames);

private:
    void Run();
    static void DecodeTowardsWanted(VideoFrames& frames);

    std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::vector<std::shared_ptr<VideoFrames>> _queue;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
