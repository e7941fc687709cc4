#include "engine/canvas/sprites/AtlasPages.h"

#include <future>
#include <thread>

#include "engine/canvas/sprites/SpriteIndex.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "platform/PendingWork.h"
#include "platform/display/Renderer.h"
#include "platform/storage/Files.h"
#include "platform/webp/Webp.h"

namespace Engine {
namespace {

Platform::Bitmap Decode(size_t page) {
    return Platform::DecodeWebp(Platform::Files::Read(SpriteIndex::Get().Pages()[page].path));
}

}  // namespace

struct AtlasPages::Page {
    std::unique_ptr<Platform::Texture> texture;
    /// Kept beside the texture, for the grey versions of its sprites.
    std::optional<Platform::Bitmap> pixels;
    std::future<Platform::Bitmap> preloaded;
    std::jthread decoder;
    double lastUsed = 0;
};

AtlasPages::AtlasPages()
    : _pages(SpriteIndex::Get().Pages().size()),
      _everyFrame(World::Current().OnFrameEnd.Subscribe([this] { ReleaseIdlePages(); })) {}

AtlasPages::~AtlasPages() = default;

TextureRegion AtlasPages::RegionOf(const SpriteEntry& sprite) {
    Page& page = _pages[sprite.page];
    page.lastUsed = Time::RealNow();
    if (!page.texture) {
        const Platform::Bitmap& bitmap = PixelsOf(sprite.page);
        page.texture = Platform::Use<Platform::Renderer>().CreateTextureFrom(bitmap.size, bitmap.pixels.data());
    }
    return {page.texture.get(), sprite.uv};
}

const Platform::Bitmap& AtlasPages::PixelsOf(size_t index) {
    Page& page = _pages[index];
    page.lastUsed = Time::RealNow();
    if (!page.pixels) page.pixels = page.preloaded.valid() ? page.preloaded.get() : Decode(index);
    return *page.pixels;
}

void AtlasPages::Preload(size_t index) {
    Page& page = _pages[index];
    page.lastUsed = Time::RealNow();
    if (IsLoaded(index) || page.preloaded.valid()) return;
    std::packaged_task<Platform::Bitmap()> decode([index] { return Decode(index); });
    page.preloaded = decode.get_future();
    page.decoder = std::jthread([decode = std::move(decode), mark = Platform::PendingWork()]() mutable { decode(); });
}

bool AtlasPages::IsPreloading(size_t index) const {
    const std::future<Platform::Bitmap>& preloaded = _pages[index].preloaded;
    return preloaded.valid() && preloaded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool AtlasPages::IsLoaded(size_t index) const {
    return _pages[index].pixels.has_value();
}

void AtlasPages::ReleaseIdlePages() {
    const double idleSince = Time::RealNow() - IdleSecondsBeforeRelease;
    for (size_t index = 0; index < _pages.size(); ++index) {
        Page& page = _pages[index];
        const bool held = page.pixels || page.preloaded.valid();
        if (held && page.lastUsed < idleSince && !SpriteIndex::Get().Pages()[index].shared) page = {};
    }
}

}  // namespace Engine
