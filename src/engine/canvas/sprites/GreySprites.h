#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Singleton.h"
#include "engine/core/Subscription.h"
#include "platform/display/Renderer.h"

namespace Engine {

struct SpriteEntry;

/// Grey copies of the sprites that have been drawn grey. They share sheets, so that they batch. A copy is cut from its
/// page on another thread, as the page's pixels are not kept, and is ready a few frames after it was first asked for.
class GreySprites : public Singleton<GreySprites> {
public:
    static constexpr float Brightness(float red, float green, float blue) {
        return 0.299F * red + 0.587F * green + 0.114F * blue;
    }

    GreySprites();
    ~GreySprites();

    /// Until the copy is ready, the sprite as it is.
    TextureRegion RegionOf(const SpriteEntry& sprite);
    /// Whether copies have been asked for that are not ready.
    bool IsMaking() const { return !_pending.empty(); }

    /// Takes the cuts that are done, and starts one for each page of the sprites that were asked for since. It happens
    /// as each frame begins.
    void Deliver();

private:
    struct Cut;
    void Add(const SpriteEntry& sprite, const Platform::Bitmap& area, glm::ivec2 areaCorner);
    /// The top left corner of a free place on the last sheet, which may be a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<const SpriteEntry*, TextureRegion> _regions;
    /// Asked for, and not ready.
    std::unordered_set<const SpriteEntry*> _pending;
    /// Of those, the ones that no cut has been started for.
    std::vector<const SpriteEntry*> _wanted;
    std::vector<std::unique_ptr<Cut>> _cuts;
    std::vector<std::unique_ptr<Platform::Texture>> _sheets;
    glm::ivec2 _next{0, 0};
    int _shelfHeight = 0;
    Subscription _everyFrame;
};

}  // namespace Engine
