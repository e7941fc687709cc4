#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Singleton.h"
#include "engine/core/Subscription.h"

namespace Engine {

struct SpriteEntry;

/// The textures of the sprites' pages. A page is decoded when it is first drawn, or before that on another thread, and
/// its pixels are let go as soon as they are in its texture. A page that has not been drawn for a while is let go too.
class AtlasPages : public Singleton<AtlasPages> {
public:
    static constexpr double IdleSecondsBeforeRelease = 5;

    AtlasPages();
    ~AtlasPages();

    /// Good until the end of the next frame. Waits for a decode that another thread has under way.
    TextureRegion RegionOf(const SpriteEntry& sprite);

    /// Has another thread decode the page, unless it has its texture.
    void Preload(size_t index);
    bool IsPreloading(size_t index) const;
    /// Whether any page is being decoded on another thread.
    bool IsAnyPreloading() const;
    bool IsLoaded(size_t index) const;

private:
    struct Page;

    void ReleaseIdlePages();

    std::vector<Page> _pages;
    Subscription _everyFrame;
};

}  // namespace Engine
