#include "engine/media/VideoDecoder.h"

#include <algorithm>
#include <array>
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

/// The mean of `count` bytes, rounded, without a division: exact while `count` is at most 4096.
class Mean {
public:
    explicit Mean(std::uint32_t count) : _half(count / 2), _reciprocal((std::uint64_t{1} << 32) / count + 1) {}

    std::uint8_t Of(std::uint32_t sum) const { return static_cast<std::uint8_t>(((sum + _half) * _reciprocal) >> 32); }

private:
    std::uint32_t _half;
    std::uint64_t _reciprocal;
};

/// Where a shown pixel covers any number of source pixels. The columns are summed down first, a row of shown pixels at
/// a time, and then across.
void ShrinkRegion(const Platform::Rgba* source, glm::ivec2 sourceSize, const Platform::PixelRect& region,
                  Platform::Bitmap& shown) {
    const glm::ivec2 size = shown.size;
    std::vector<int> columns(region.width + 1);
    for (int x = 0; x <= region.width; ++x) columns[x] = FirstCovered(region.x + x, sourceSize.x, size.x);
    const int sourceLeft = columns.front();
    std::vector<std::uint32_t> sums(std::size_t{4} * (columns.back() - sourceLeft));
    for (int y = region.y; y < region.y + region.height; ++y) {
        const int rowsFrom = FirstCovered(y, sourceSize.y, size.y);
        const int rowsTo = FirstCovered(y + 1, sourceSize.y, size.y);
        std::ranges::fill(sums, 0);
        for (int row = rowsFrom; row < rowsTo; ++row) {
            const auto* bytes =
                reinterpret_cast<const std::uint8_t*>(source + std::ptrdiff_t{row} * sourceSize.x + sourceLeft);
            for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += bytes[i];
        }
        Platform::Rgba* out = shown.pixels.data() + std::ptrdiff_t{y} * size.x + region.x;
        std::uint32_t count = 0;
        Mean mean(1);
        for (int x = 0; x < region.width; ++x, ++out) {
            const int from = columns[x] - sourceLeft;
            const int to = columns[x + 1] - sourceLeft;
            if (const auto covered = static_cast<std::uint32_t>((rowsTo - rowsFrom) * (to - from)); covered != count) {
                count = covered;
                mean = Mean(count);
            }
            std::array<std::uint32_t, 4> pixel{};
            for (int column = from; column < to; ++column) {
                for (std::size_t channel = 0; channel < 4; ++channel)
                    pixel[channel] += sums[(4 * static_cast<std::size_t>(column)) + channel];
            }
            *out = {mean.Of(pixel[0]), mean.Of(pixel[1]), mean.Of(pixel[2]), mean.Of(pixel[3])};
        }
    }
}

/// Where each shown pixel covers two by two source pixels, as on a window of half the design's size.
void HalveRegion(const Platform::Rgba* source, int sourceWidth, const Platform::PixelRect& region,
                 Platform::Bitmap& shown) {
    for (int y = region.y; y < region.y + region.height; ++y) {
        const auto* upper = reinterpret_cast<const std::uint8_t*>(source + (2 * std::ptrdiff_t{y} * sourceWidth));
        const std::uint8_t* lower = upper + sourceWidth * sizeof(Platform::Rgba);
        auto* out = reinterpret_cast<std::uint8_t*>(shown.pixels.data() + std::ptrdiff_t{y} * shown.size.x);
        for (int byte = 4 * region.x; byte < 4 * (region.x + region.width); ++byte) {
            const int first = 2 * byte - byte % 4;
            const int sum = upper[first] + upper[first + 4] + lower[first] + lower[first + 4];
            out[byte] = static_cast<std::uint8_t>((sum + 2) >> 2);
        }
    }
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
    const Platform::PixelRect region{left, top, endShown(changed.x + changed.width, 0) - left,
                                     endShown(changed.y + changed.height, 1) - top};
    if (sourceSize == size * 2) {
        HalveRegion(source, sourceSize.x, region, shown);
    } else {
        ShrinkRegion(source, sourceSize, region, shown);
    }
    return region;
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
