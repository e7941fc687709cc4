#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Singleton.h"
#include "platform/PendingWork.h"
#include "platform/display/Bitmap.h"
#include "platform/webp/WebpAnimation.h"

namespace Engine {

/// One video's frames as the decoder and its picture share them. While `queued` is set the decoder owns everything
/// here; once it is clear again the picture does, and the shown pixels hold `wanted` at `shownSize`. Once the animation
/// is there, its constant parts (its size, length and timing) may be read at any time.
struct VideoFrames {
    explicit VideoFrames(std::string file) : file(std::move(file)) {}

    const std::string file;
    /// Opened from the file by the decoder's first job, which decodes no frame.
    std::optional<Platform::WebpAnimation> animation;
    /// The frame to decode up to; an earlier one than the decoded frame rewinds.
    int wanted = -1;
    /// The size to show the frames at: the animation's own, or less, to which each frame is shrunk.
    glm::ivec2 shownSize{};
    /// The size of the shown pixels; none until a frame is shown.
    glm::ivec2 decodedSize{};
    /// The shrunk frame, while `decodedSize` is not the animation's own.
    Platform::Bitmap shrunk;
    /// What the decoded frames changed in the shown pixels since the picture last cleared it. Empty when nothing did.
    Platform::PixelRect changed{};
    /// Why opening or decoding stopped for good.
    std::exception_ptr failure;
    std::optional<Platform::PendingWork> mark;
    std::atomic<bool> queued = false;

    /// The shown pixels, `decodedSize.x` a row.
    const Platform::Rgba* ShownPixels() const;
    /// Lets go of everything but the animation's timing. Only while not queued.
    void Release();
};

/// The thread that reads the videos' files and decodes their pictures, so that a frame never waits for one. Once its
/// queue has grown to the number of videos, it allocates nothing on the main thread.
class VideoDecoder : public Singleton<VideoDecoder> {
public:
    VideoDecoder();
    /// Drops what is queued, without decoding it.
    ~VideoDecoder();

    /// Only from the main thread, and only while `frames` is not queued.
    void Decode(std::shared_ptr<VideoFrames> frames);

private:
    void Run();
    static void Work(VideoFrames& frames);
    static void DecodeTowardsWanted(VideoFrames& frames);

    std::mutex _mutex;
    std::condition_variable _workAvailable;
    std::vector<std::shared_ptr<VideoFrames>> _queue;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace Engine
