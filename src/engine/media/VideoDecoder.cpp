#include "engine/media/VideoDecoder.h"

#include <algorithm>

#include "platform/Threads.h"

namespace Engine {
namespace {

/// More than the videos on any screen, so that the queue does not grow while the game plays.
constexpr size_t ExpectedVideos = 16;

Platform::PixelRect Enclosing(const Platform::PixelRect& a, const Platform::PixelRect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

VideoDecoder::VideoDecoder() {
    _queue.reserve(ExpectedVideos);
    _thread = std::thread([this] { Run(); });
}

VideoDecoder::~VideoDecoder() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _workAvailable.notify_one();
    _thread.join();
    for (const auto& frames : _queue) {
        frames->mark.reset();
        frames->queued.store(false, std::memory_order_release);
    }
}

void VideoDecoder::Decode(std::shared_ptr<VideoFrames> frames) {
    frames->queued.store(true, std::memory_order_relaxed);
    {
        const std::lock_guard lock(_mutex);
        _queue.push_back(std::move(frames));
    }
    _workAvailable.notify_one();
}

void VideoDecoder::Run() {
    Platform::MakeBackgroundThread("Video decoder");
    std::vector<std::shared_ptr<VideoFrames>> taken;
    taken.reserve(ExpectedVideos);
    while (true) {
        {
            std::unique_lock lock(_mutex);
            _workAvailable.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            taken.swap(_queue);
        }
        for (const auto& frames : taken) {
            DecodeTowardsWanted(*frames);
            // The mark dies only once the picture can see the result, so that a run which waits for the marks
            // between frames always shows it in the next one.
            const std::optional<Platform::PendingWork> finished = std::move(frames->mark);
            frames->mark.reset();
            frames->queued.store(false, std::memory_order_release);
        }
        taken.clear();
    }
}

void VideoDecoder::DecodeTowardsWanted(VideoFrames& frames) {
    Platform::WebpAnimation& animation = frames.animation;
    try {
        if (frames.wanted < animation.DecodedFrame()) animation.Rewind();
        while (animation.DecodedFrame() < frames.wanted) {
            frames.changed = Enclosing(frames.changed, animation.DecodeNext());
        }
    } catch (...) {
        frames.failure = std::current_exception();
    }
}

}  // namespace Engine
