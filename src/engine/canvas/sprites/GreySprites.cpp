#include "engine/canvas/sprites/GreySprites.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/canvas/sprites/SpriteIndex.h"

namespace Engine {
namespace {

constexpr int SheetSize = 512;
/// The edge pixels are repeated this far, so that filtering does not reach a neighbour.
constexpr int Margin = 1;

Platform::Bitmap GreyCopy(const Platform::Bitmap& page, const Platform::PixelRect& area) {
    Platform::Bitmap copy{{area.width + 2 * Margin, area.height + 2 * Margin}};
    copy.pixels.reserve(static_cast<size_t>(copy.size.x) * copy.size.y);
    for (int y = -Margin; y < area.height + Margin; ++y) {
        for (int x = -Margin; x < area.width + Margin; ++x) {
            const Platform::Rgba pixel =
                page.At(area.x + std::clamp(x, 0, area.width - 1), area.y + std::clamp(y, 0, area.height - 1));
            const auto grey =
                static_cast<std::uint8_t>(std::lround(GreySprites::Brightness(pixel.r, pixel.g, pixel.b)));
            copy.pixels.push_back({grey, grey, grey, pixel.a});
        }
    }
    return copy;
}

}  // namespace

TextureRegion GreySprites::RegionOf(const SpriteEntry& sprite) {
    const auto known = _regions.find(&sprite);
    return known != _regions.end() ? known->second : _regions.emplace(&sprite, Add(sprite)).first->second;
}

TextureRegion GreySprites::Add(const SpriteEntry& sprite) {
    const Platform::Bitmap copy = GreyCopy(AtlasPages::Instance().PixelsOf(sprite.page), sprite.pixels);
    const glm::ivec2 corner = Reserve(copy.size);
    Platform::Texture& sheet = *_sheets.back();
    const int pitch = copy.size.x * static_cast<int>(sizeof(Platform::Rgba));
    sheet.Update({corner.x, corner.y, copy.size.x, copy.size.y}, copy.pixels.data(), pitch);

    const Vec2 sheetSize(sheet.Size());
    return {&sheet, {Vec2(corner + Margin) / sheetSize, Vec2(copy.size - 2 * Margin) / sheetSize}};
}

glm::ivec2 GreySprites::Reserve(glm::ivec2 size) {
    const glm::ivec2 room = _sheets.empty() ? glm::ivec2(0, 0) : _sheets.back()->Size();
    if (_next.x + size.x > room.x) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (size.x > room.x || _next.y + size.y > room.y) {
        _sheets.push_back(Platform::Use<Platform::Renderer>().CreateTexture(glm::max(size, SheetSize)));
        _next = {0, 0};
        _shelfHeight = 0;
    }
    const glm::ivec2 corner = _next;
    _next.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace Engine
