#include "engine/media/VideoDecoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

/// The first of the `sourceSize` rows or columns that the `shown`th of `shownSize` stands for.
int FirstCovered(int shown, int sourceSize, int shownSize) {
    return static_cast<int>(std::int64_t{shown} * sourceSize / shownSize);
}

/// Shrinks the part of `source` within `changed` into `shown`, and gives the part of `shown` that changed. Each shown
/// pixel is the mean of the source pixels that it covers, and every source pixel counts in one of them.
Platform::PixelRect Shrink(const Platform::Rgba* source, glm::ivec2 sourceSize, const Platform::PixelRect& changed,
                           Platform::Bitmap& shown) {
    const glm::ivec2 size = shown.size;
    const auto firstShown = [&](int sourceFirst, int axis) {
        return static_cast<int>(std::int64_t{sourceFirst} * size[axis] / sourceSize[axis]);
    };
    const auto endShown = [&](int sourceEnd, int axis) {
        const std::int64_t end = (std::int64_t{sourceEnd} * size[axis] + sourceSize[axis] - 1) / sourceSize[axis];
        return static_cast<int>(std::min<std::int64_t>(end, size[axis]));
    };
    const int left = firstShown(changed.x, 0);
    const int top = firstShown(changed.y, 1);
    const int right = endShown(changed.x + changed.width, 0);
    const int bottom = endShown(changed.y + changed.height, 1);
    for (int y = top; y < bottom; ++y) {
        const int rowsFrom = FirstCovered(y, sourceSize.y, size.y);
        const int rowsTo = FirstCovered(y + 1, sourceSize.y, size.y);
        for (int x = left; x < right; ++x) {
            const int columnsFrom = FirstCovered(x, sourceSize.x, size.x);
            const int columnsTo = FirstCovered(x + 1, sourceSize.x, size.x);
            std::uint32_t r = 0;
            std::uint32_t g = 0;
            std::uint32_t b = 0;
            std::uint32_t a = 0;
            for (int row = rowsFrom; row < rowsTo; ++row) {
                const Platform::Rgba* pixel = source + std::ptrdiff_t{row} * sourceSize.x + columnsFrom;
                for (int column = columnsFrom; column < columnsTo; ++column, ++pixel) {
                    r += pixel->r;
                    g += pixel->g;
                    b += pixel->b;
                    a += pixel->a;
                }
            }
            const auto count = static_cast<std::uint32_t>((rowsTo - rowsFrom) * (columnsTo - columnsFrom));
            const auto mean = [count](std::uint32_t sum) {
                return static_cast<std::uint8_t>((sum + count / 2) / count);
            };
            shown.pixels[static_cast<std::size_t>(y) * size.x + x] = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

const Platform::Rgba* VideoFrames::ShownPixels() const {
    return decodedSize == animation->Size() ? animation->Pixels() : shrunk.pixels.data();
}

void VideoFrames::Release() {
    if (animation) animation->Release();
    shrunk = {};
    decodedSize = {};
    changed = {};
}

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
            Work(*frames);
            // The mark dies only once the picture can see the result, so that a run which waits for the marks
            // between frames always shows it in the next one.
            const std::optional<Platform::PendingWork> finished = std::move(frames->mark);
            frames->mark.reset();
            frames->queued.store(false, std::memory_order_release);
        }
        taken.clear();
    }
}

void VideoDecoder::Work(VideoFrames& frames) {
    try {
        if (frames.animation) return DecodeTowardsWanted(frames);
        frames.animation.emplace(frames.file);
    } catch (...) {
        frames.failure = std::current_exception();
    }
}

void VideoDecoder::DecodeTowardsWanted(VideoFrames& frames) {
    Platform::WebpAnimation& animation = *frames.animation;
    const glm::ivec2 ownSize = animation.Size();
    Platform::PixelRect changed{};
    if (frames.wanted < animation.DecodedFrame()) animation.Rewind();
    while (animation.DecodedFrame() < frames.wanted) changed = Enclosing(changed, animation.DecodeNext());

    if (frames.decodedSize != frames.shownSize) {
        frames.decodedSize = frames.shownSize;
        frames.changed = {};
        changed = {0, 0, ownSize.x, ownSize.y};
    }
    if (frames.decodedSize == ownSize) {
        frames.shrunk = {};
        frames.changed = Enclosing(frames.changed, changed);
        return;
    }
    if (frames.shrunk.size != frames.decodedSize) {
        frames.shrunk.size = frames.decodedSize;
        frames.shrunk.pixels.resize(static_cast<std::size_t>(frames.decodedSize.x) * frames.decodedSize.y);
    }
    if (changed.width <= 0 || changed.height <= 0) return;
    frames.changed = Enclosing(frames.changed, Shrink(animation.Pixels(), ownSize, changed, frames.shrunk));
}

}  // namespace Engine
