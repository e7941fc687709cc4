#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Singleton.h"
#include "engine/core/Subscription.h"
#include "platform/display/Bitmap.h"

namespace Engine {

struct SpriteEntry;

/// The pixels of the sprites' pages. A page is decoded when it is first needed; one that holds a single illustration is
/// let go when it has not been drawn for a while.
class AtlasPages : public Singleton<AtlasPages> {
public:
    static constexpr double IdleSecondsBeforeRelease = 20;

    AtlasPages();
    ~AtlasPages();

    /// Good until the end of the next frame.
    TextureRegion RegionOf(const SpriteEntry& sprite);
    const Platform::Bitmap& PixelsOf(size_t index);

    void Preload(size_t index);
    bool IsPreloading(size_t index) const;
    bool IsLoaded(size_t index) const;

private:
    struct Page;

    void ReleaseIdlePages();

    std::vector<Page> _pages;
    Subscription _everyFrame;
};

}  // namespace Engine
