/*
 * Reduces a wanted size and spread to a coarse key, and rasterises a glyph only when no picture
 * has that key. Pictures are packed on shelves, rows of equal height, in one square texture. When
 * no shelf has room, `StartAgain` swaps in an empty texture, forgets all pictures and raises the
 * generation, so holders of older pictures must ask again.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "platform/font/Font.h"

namespace Engine {
namespace {

constexpr int FirstSide = 1024;
constexpr int ShelfStep = 8;
constexpr float SizesPerDoubling = 4;
constexpr float MinPixelsPerEm = 8;
constexpr float MaxPixelsPerEm = 256;
constexpr float MaxExtraPixels = 28;
constexpr float MaxSpread = 0.5F;
constexpr float SpreadStepsPerPixel = 2;

/// Small glyphs are rasterised at up to twice their size on screen. That keeps them sharp at any fraction of a pixel,
/// so that spacing is even and motion smooth, and lets neighbouring sizes share one picture.
int PixelsPerEmFor(float windowSize) {
    // Sizes are rounded down to quarter steps of a doubling. For 20 pixels, 40 are wanted; log2 of
    // that is 5.32, which becomes 5.25 and gives 38. A size of 21 wants 42 and also ends at 38.
    const float wanted = std::clamp(windowSize + std::min(windowSize, MaxExtraPixels), MinPixelsPerEm, MaxPixelsPerEm);
    return static_cast<int>(std::exp2(std::floor(std::log2(wanted) * SizesPerDoubling) / SizesPerDoubling));
}

}  // namespace

// Needs a world, as `World::Current` throws without one.
GlyphAtlas::GlyphAtlas() : _frameBegin(World::Current().OnFrameBegin.Subscribe([this] { _retired.clear(); })) {
    StartAgain();
}

GlyphAtlas::Picture GlyphAtlas::Find(Platform::Font& font, unsigned glyph, float windowSize, float spread) {
    const int pixelsPerEm = PixelsPerEmFor(windowSize);
    // Counted in half pixels, so that nearly equal spreads share a picture: 0.1 em at 38 pixels an
    // em is 7.6 steps, rounded to 8, which `Rasterize` turns back into 4 pixels.
    const float spreadSteps = std::min(spread, MaxSpread) * static_cast<float>(pixelsPerEm) * SpreadStepsPerPixel;
    const Key key{&font, glyph, pixelsPerEm, static_cast<int>(std::lround(spreadSteps))};
    if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;

    const Picture picture = Rasterize(key);
    // Added only now, because `Rasterize` may have emptied the map. Blanks are remembered too.
    _pictures.emplace(key, picture);
    return picture;
}

GlyphAtlas::Picture GlyphAtlas::Rasterize(const Key& key) {
    const auto pixelsPerEm = static_cast<float>(key.pixelsPerEm);
    const float spread = static_cast<float>(key.spreadSteps) / SpreadStepsPerPixel;
    const auto [bitmap, topLeft] = key.font->Rasterize(key.glyph, pixelsPerEm, spread);
    if (bitmap.pixels.empty()) return {};

    std::optional<glm::ivec2> place = Reserve(bitmap.size);
    if (!place) {
        StartAgain();
        place = Reserve(bitmap.size);
    }
    if (!place) return {};
    const int pitch = bitmap.size.x * static_cast<int>(sizeof(Platform::Rgba));
    _texture->Update({place->x, place->y, bitmap.size.x, bitmap.size.y}, bitmap.pixels.data(), pitch);

    const Vec2 size(bitmap.size);
    const Vec2 side(_texture->Size());
    const Vec2 lowerLeft(topLeft.x, topLeft.y - bitmap.size.y);
    return {.region = {_texture.get(), {Vec2(*place) / side, size / side}},
            .ems = {lowerLeft / pixelsPerEm, size / pixelsPerEm}};
}

std::optional<glm::ivec2> GlyphAtlas::Reserve(glm::ivec2 size) {
    const int side = _texture->Size().x;
    // Rounded up to a multiple of 8, so heights from 33 to 40 all share shelves of 40.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& tried) { return tried.height == height && tried.usedWidth + size.x <= side; });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + height > side || size.x > side) return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->usedWidth, shelf->usedWidth + size.x), shelf->top);
}

void GlyphAtlas::StartAgain() {
    // The side goes from 1024 to 2048 and then stays there; from then on a full texture is
    // replaced by one of the same size.
    const int side = _texture ? std::min(2 * _texture->Size().x, MaxSide) : FirstSide;
    if (_texture) _retired.push_back(std::move(_texture));
    _texture = Platform::Use<Platform::Renderer>().CreateTexture({side, side});
    _shelves.clear();
    _pictures.clear();
    ++_generation;
    Engine::Object::NoteEverythingDrawnChanged();
}

}  // namespace Engine
