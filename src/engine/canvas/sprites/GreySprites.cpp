/*
 * Makes grey copies of sprites and packs them into shared sheets. RegionOf notes a sprite that has
 * no copy yet and hands out the coloured one meanwhile; Deliver adds the results of finished cuts
 * and starts new ones, grouped by page. A sprite thus goes from _wanted into a Cut and then into
 * _regions, and stays in _pending until its copy is there.
 */
#include "engine/canvas/sprites/GreySprites.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <thread>

#include <glm/common.hpp>

#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/canvas/sprites/SpriteIndex.h"
#include "engine/scene/World.h"
#include "platform/PendingWork.h"
#include "platform/storage/Files.h"
#include "platform/webp/Webp.h"

namespace Engine {
namespace {

constexpr int SheetSize = 512;
/// The edge pixels are repeated this far, so that filtering does not reach a neighbour.
constexpr int Margin = 1;

/// `area` lies within `pixels`.
Platform::Bitmap GreyCopy(const Platform::Bitmap& pixels, const Platform::PixelRect& area) {
    Platform::Bitmap copy{{area.width + 2 * Margin, area.height + 2 * Margin}};
    copy.pixels.reserve(static_cast<size_t>(copy.size.x) * copy.size.y);
    for (int y = -Margin; y < area.height + Margin; ++y) {
        for (int x = -Margin; x < area.width + Margin; ++x) {
            // Clamping repeats the edge: for a width of 10, x runs from -1 to 10 and reads columns
            // 0, 0, 1 to 9, and 9 again.
            const Platform::Rgba pixel =
                pixels.At(area.x + std::clamp(x, 0, area.width - 1), area.y + std::clamp(y, 0, area.height - 1));
            const auto grey =
                static_cast<std::uint8_t>(std::lround(GreySprites::Brightness(pixel.r, pixel.g, pixel.b)));
            copy.pixels.push_back({grey, grey, grey, pixel.a});
        }
    }
    return copy;
}

Platform::PixelRect Around(const std::vector<const SpriteEntry*>& sprites) {
    // The list must not be empty.
    glm::ivec2 min(sprites.front()->pixels.x, sprites.front()->pixels.y);
    glm::ivec2 max = min;
    for (const SpriteEntry* sprite : sprites) {
        const Platform::PixelRect& pixels = sprite->pixels;
        min = glm::min(min, glm::ivec2(pixels.x, pixels.y));
        max = glm::max(max, glm::ivec2(pixels.x + pixels.width, pixels.y + pixels.height));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

/// The pixels of some sprites of one page, decoded together.
struct GreySprites::Cut {
    std::vector<const SpriteEntry*> sprites;
    Platform::PixelRect area;
    std::future<Platform::Bitmap> pixels;
    std::jthread decoder;
};

GreySprites::GreySprites() : _everyFrame(World::Current().OnFrameBegin.Subscribe([this] { Deliver(); })) {}

GreySprites::~GreySprites() = default;

TextureRegion GreySprites::RegionOf(const SpriteEntry& sprite) {
    const auto known = _regions.find(&sprite);
    if (known != _regions.end()) return known->second;
    // Insert reports whether the sprite is new to the set, so asking again in later frames does
    // not queue it twice.
    if (_pending.insert(&sprite).second) _wanted.push_back(&sprite);
    return AtlasPages::Instance().RegionOf(sprite);
}

void GreySprites::Deliver() {
    for (auto cut = _cuts.begin(); cut != _cuts.end();) {
        if ((*cut)->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++cut;
            continue;
        }
        // Moved out before the erase, which would otherwise destroy it. Its thread is joined when
        // it goes out of scope.
        const std::unique_ptr<Cut> done = std::move(*cut);
        cut = _cuts.erase(cut);
        const Platform::Bitmap pixels = done->pixels.get();
        for (const SpriteEntry* sprite : done->sprites) Add(*sprite, pixels, {done->area.x, done->area.y});
    }

    std::map<size_t, std::vector<const SpriteEntry*>> byPage;
    for (const SpriteEntry* sprite : std::exchange(_wanted, {})) byPage[sprite->page].push_back(sprite);
    for (auto& [page, sprites] : byPage) {
        auto& cut = *_cuts.emplace_back(std::make_unique<Cut>(Cut{.sprites = std::move(sprites)}));
        cut.area = Around(cut.sprites);
        // The path and the area are copied into the task, so the thread does not touch the Cut
        // while its other fields are being filled in here.
        std::packaged_task<Platform::Bitmap()> decode(
            [path = SpriteIndex::Get().Pages()[page].file.path, area = cut.area] {
                return Platform::DecodeWebp(Platform::Files::Read(path), area);
            });
        cut.pixels = decode.get_future();
        cut.decoder =
            std::jthread([decode = std::move(decode), mark = Platform::PendingWork()]() mutable { decode(); });
    }
}

void GreySprites::Add(const SpriteEntry& sprite, const Platform::Bitmap& area, glm::ivec2 areaCorner) {
    const Platform::PixelRect& pixels = sprite.pixels;
    // The bitmap begins at the area's corner, so a sprite at x 130 in an area from 100 is read
    // from 30.
    const Platform::Bitmap copy =
        GreyCopy(area, {pixels.x - areaCorner.x, pixels.y - areaCorner.y, pixels.width, pixels.height});
    const glm::ivec2 corner = Reserve(copy.size);
    // Looked up after Reserve, which may have added a sheet.
    Platform::Texture& sheet = *_sheets.back();
    const int pitch = copy.size.x * static_cast<int>(sizeof(Platform::Rgba));
    sheet.Update({corner.x, corner.y, copy.size.x, copy.size.y}, copy.pixels.data(), pitch);

    const Vec2 sheetSize(sheet.Size());
    // The region leaves out the margin: a copy 12 pixels wide at x 24 on a sheet of 512 shows 10
    // pixels, from 25 / 512.
    _regions.emplace(
        &sprite, TextureRegion{&sheet, {Vec2(corner + Margin) / sheetSize, Vec2(copy.size - 2 * Margin) / sheetSize}});
    _pending.erase(&sprite);
    Object::NoteEverythingDrawnChanged();
}

// Fills the last sheet in shelves, from left to right. On a sheet of 512 with 500 used, a width of
// 20 starts a new shelf below the tallest copy of the old one. If the height does not fit either,
// a new sheet follows, and the space left on the old one is not used again.
glm::ivec2 GreySprites::Reserve(glm::ivec2 size) {
    const glm::ivec2 room = _sheets.empty() ? glm::ivec2(0, 0) : _sheets.back()->Size();
    if (_next.x + size.x > room.x) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    if (size.x > room.x || _next.y + size.y > room.y) {
        // A copy larger than the usual sheet gets a sheet that is as large as itself in that
        // direction.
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
