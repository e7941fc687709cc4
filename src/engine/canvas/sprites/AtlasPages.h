#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Singleton.h"
#include "engine/core/Subscription.h"
#include "platform/display/Bitmap.h"

namespace Engine {

struct SpriteEntry;

/// The textures of the sprites' pages. A page is decoded when it is first drawn, or before that on another thread, and
/// its pixels are let go as soon as they are in its texture. It is decoded at the size that the window shows it, and
/// again when the window grows. A page that has not been drawn for a while is let go.
class AtlasPages : public Singleton<AtlasPages> {
public:
    static constexpr double IdleSecondsBeforeRelease = 5;

    AtlasPages();
    ~AtlasPages();

    /// Good until the end of the next frame. Waits for a decode that another thread has under way, unless there is a
    /// texture to show meanwhile.
    TextureRegion RegionOf(const SpriteEntry& sprite);
    /// Keeps the page of the texture, if it is one, as a `RegionOf` would: for shapes drawn again without asking.
    void NoteDrawn(const Platform::Texture* texture);

    /// Has another thread decode the page, unless its texture is as sharp as the window needs.
    void Preload(size_t index);
    /// Whether the page is being decoded on another thread and has nothing to show yet.
    bool IsPreloading(size_t index) const;
    bool IsAnyPreloading() const;
    bool IsLoaded(size_t index) const;

private:
    struct Page;

    /// Unless its texture is sharp enough for that share of the page's own size, or a decode is under way.
    void StartDecoding(size_t index, float scale);
    void Upload(Page& page, const Platform::Bitmap& pixels);
    void ReleaseOrRenew();

    std::vector<Page> _pages;
    /// Textures that sharper ones replaced, which shapes drawn since the last frame's end may still show.
    std::vector<std::unique_ptr<Platform::Texture>> _replaced;
    Subscription _everyFrame;
};

}  // namespace Engine
