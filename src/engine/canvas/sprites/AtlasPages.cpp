#include "engine/canvas/sprites/AtlasPages.h"

#include <algorithm>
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

bool IsUnderWay(const std::future<Platform::Bitmap>& decoded) {
    return decoded.valid() && decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace

struct AtlasPages::Page {
    std::unique_ptr<Platform::Texture> texture;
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
        const Platform::Bitmap bitmap = page.preloaded.valid() ? page.preloaded.get() : Decode(sprite.page);
        page.decoder = {};
        page.texture = Platform::Use<Platform::Renderer>().CreateTextureFrom(bitmap.size, bitmap.pixels.data());
    }
    return {page.texture.get(), sprite.uv};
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
    return IsUnderWay(_pages[index].preloaded);
}

bool AtlasPages::IsAnyPreloading() const {
    return std::ranges::any_of(_pages, [](const Page& page) { return IsUnderWay(page.preloaded); });
}

bool AtlasPages::IsLoaded(size_t index) const {
    return _pages[index].texture != nullptr;
}

void AtlasPages::ReleaseIdlePages() {
    const double idleSince = Time::RealNow() - IdleSecondsBeforeRelease;
    for (Page& page : _pages) {
        if ((page.texture || page.preloaded.valid()) && page.lastUsed < idleSince) page = {};
    }
}

}  // namespace Engine
