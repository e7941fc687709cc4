/*
 * Keeps a slot for each sprite page and fills it by decoding WebP files, at once when a region is
 * asked for or ahead of time on a thread. The thread hands its bitmap over through a future, and
 * Upload makes the texture on the side that takes it. At each frame's end ReleaseOrRenew drops
 * idle pages, swaps in finished decodes and starts new ones when the window needs more detail.
 */
#include "engine/canvas/sprites/AtlasPages.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

#include <glm/common.hpp>

#include "engine/canvas/Screen.h"
#include "engine/canvas/sprites/SpriteIndex.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "platform/PendingWork.h"
#include "platform/display/Renderer.h"
#include "platform/storage/Files.h"
#include "platform/webp/Webp.h"

namespace Engine {
namespace {

/// A texture a tenth sharper than asked for is not made again.
constexpr float SharpEnough = 0.9F;

Platform::Bitmap Decode(size_t page, float scale) {
    const PageEntry& entry = SpriteIndex::Get().Pages()[page];
    // At least one pixel each way: a side of 3 at scale 0.1 rounds to 0 and becomes 1.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(entry.file.size) * scale)), 1);
    return Platform::DecodeWebp(Platform::Files::Read(entry.AtLeast(size).path), std::nullopt, size);
}

/// The share of its own size at which a page shows every sprite as sharp as a window of the design's size does.
float ScaleForWindow() {
    return std::min(1.0F, Screen::Scale());
}

bool IsUnderWay(const std::future<Platform::Bitmap>& decoded) {
    return decoded.valid() && decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

struct AtlasPages::Page {
    std::unique_ptr<Platform::Texture> texture;
    /// That of the texture.
    float scale = 0;
    // Valid from StartDecoding until the bitmap is taken with get or the page is reset.
    std::future<Platform::Bitmap> preloaded;
    float preloadedScale = 0;
    std::jthread decoder;
    double lastUsed = 0;
};

AtlasPages::AtlasPages()
    : _pages(SpriteIndex::Get().Pages().size()),
      _everyFrame(World::Current().OnFrameEnd.Subscribe([this] { ReleaseOrRenew(); })) {}

AtlasPages::~AtlasPages() = default;

TextureRegion AtlasPages::RegionOf(const SpriteEntry& sprite) {
    Page& page = _pages[sprite.page];
    page.lastUsed = Time::RealNow();
    // Takes the preloaded bitmap if it is ready, and waits for it in get if there is no texture to
    // show. With a texture and a decode still running, the old texture is returned.
    if (page.preloaded.valid() && !(page.texture && IsUnderWay(page.preloaded))) {
        page.scale = page.preloadedScale;
        Upload(page, page.preloaded.get());
    }
    if (!page.texture) {
        page.scale = ScaleForWindow();
        Upload(page, Decode(sprite.page, page.scale));
    }
    return {page.texture.get(), sprite.uv};
}

void AtlasPages::NoteDrawn(const Platform::Texture* texture) {
    // Pages that are not loaded hold a null texture too, so a null here would match the first of
    // them and renew its time.
    if (!texture) return;
    const auto page = std::ranges::find(_pages, texture, [](const Page& page) { return page.texture.get(); });
    if (page != _pages.end()) page->lastUsed = Time::RealNow();
}

void AtlasPages::Upload(Page& page, const Platform::Bitmap& pixels) {
    // Joins the decoding thread, if there is one. It has already delivered its bitmap, so the wait
    // is short.
    page.decoder = {};
    std::unique_ptr<Platform::Texture> texture =
        Platform::Use<Platform::Renderer>().CreateTextureFrom(pixels.size, pixels.pixels.data());
    if (page.texture) _replaced.push_back(std::move(page.texture));
    page.texture = std::move(texture);
    Object::NoteEverythingDrawnChanged();
}

void AtlasPages::Preload(size_t index) {
    // Without this, a page that has not been drawn lately would count as idle and be dropped at
    // the frame's end.
    _pages[index].lastUsed = Time::RealNow();
    StartDecoding(index, ScaleForWindow());
}

void AtlasPages::StartDecoding(size_t index, float scale) {
    Page& page = _pages[index];
    // A texture made at 0.5 still serves a wish for 0.55, as 0.55 * 0.9 = 0.495, but not one for
    // 0.6, which needs 0.54. A valid future means that a decode is running or its bitmap is
    // waiting.
    if ((page.texture && page.scale >= scale * SharpEnough) || page.preloaded.valid()) return;
    std::packaged_task<Platform::Bitmap()> decode([index, scale] { return Decode(index, scale); });
    page.preloaded = decode.get_future();
    page.preloadedScale = scale;
    page.decoder = std::jthread([decode = std::move(decode), mark = Platform::PendingWork()]() mutable { decode(); });
}

bool AtlasPages::IsPreloading(size_t index) const {
    const Page& page = _pages[index];
    return !page.texture && IsUnderWay(page.preloaded);
}

bool AtlasPages::IsAnyPreloading() const {
    return std::ranges::any_of(_pages, [](const Page& page) { return !page.texture && IsUnderWay(page.preloaded); });
}

bool AtlasPages::IsLoaded(size_t index) const {
    return _pages[index].texture != nullptr;
}

void AtlasPages::ReleaseOrRenew() {
    // Emptied before the loop, so that a texture replaced below lives until the next frame's end.
    _replaced.clear();
    const double idleSince = Time::RealNow() - IdleSecondsBeforeRelease;
    const float scale = ScaleForWindow();
    for (size_t index = 0; index < _pages.size(); ++index) {
        Page& page = _pages[index];
        if (!page.texture && !page.preloaded.valid()) continue;
        if (page.lastUsed < idleSince) {
            if (page.texture) Object::NoteEverythingDrawnChanged();
            // Resetting the slot joins its decoder, so this waits if a decode is still running.
            page = {};
        } else if (page.texture) {
            // After the window has grown, the old texture shows until the sharper one is decoded. It replaces the old
            // one here too, for the graphics that are drawn as before and do not ask for it.
            if (page.preloaded.valid() && !IsUnderWay(page.preloaded)) {
                page.scale = page.preloadedScale;
                Upload(page, page.preloaded.get());
            }
            StartDecoding(index, scale);
        }
    }
}

}  // namespace Engine
