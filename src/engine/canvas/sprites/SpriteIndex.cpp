/*
 * Reads index.xml in the baked atlas folder on the first Get and turns it into a list of pages and
 * a map of sprites by name. The children of the root are pages, and theirs are sprites. A sprite
 * refers to its page by position in that list. The pointers that Find hands out stay valid because
 * nothing changes the map after construction.
 */
#include "engine/canvas/sprites/SpriteIndex.h"

#include "engine/fields/Xml.h"
#include "platform/Paths.h"
#include "platform/storage/Files.h"

namespace Engine {
namespace {

struct PageAttributes {
    std::string file;
    Vec2 size{0, 0};
    std::string half;
    glm::ivec2 halfSize{0, 0};

    void Describe(Fields& fields) {
        fields.Required("file", file);
        fields.Required("width", size.x);
        fields.Required("height", size.y);
        fields.Optional("half", half);
        fields.Optional("halfWidth", halfSize.x);
        fields.Optional("halfHeight", halfSize.y);
    }
};

}  // namespace

void SpriteEntry::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("x", pixels.x);
    fields.Required("y", pixels.y);
    fields.Required("width", pixels.width);
    fields.Required("height", pixels.height);
    fields.Required("size", size);
    fields.Optional("border", border);
}

// Both sides must suffice: with a half of 512 by 512, a request for 512 by 300 gets the half, and
// 513 by 300 the full picture, which is also the answer when even that is too small.
const PageFile& PageEntry::AtLeast(glm::ivec2 size) const {
    return half && half->size.x >= size.x && half->size.y >= size.y ? *half : file;
}

const SpriteIndex& SpriteIndex::Get() {
    static const SpriteIndex index;
    return index;
}

SpriteIndex::SpriteIndex() {
    const std::string folder = Platform::BakedFolder() + "/Atlases/";
    const std::string path = folder + "index.xml";
    const XmlElement root = ParseXml(Platform::Files::Read(path), path);
    for (const XmlElement& pageElement : root.children) {
        PageAttributes page;
        // The element is rebuilt from its name, attributes and source alone, since its children
        // are sprites, which the loop below reads.
        ReadXml({pageElement.name, {}, pageElement.attributes, {}, pageElement.source}, Field(page));
        for (const XmlElement& spriteElement : pageElement.children) {
            SpriteEntry sprite;
            ReadXml(spriteElement, Field(sprite));
            const Platform::PixelRect& pixels = sprite.pixels;
            // The page is appended after its sprites, so the present count is the index it will
            // get.
            sprite.page = _pages.size();
            // Pixels become shares of the full page: x 512 on a page 2048 wide gives 0.25.
            sprite.uv = {Vec2(pixels.x, pixels.y) / page.size, Vec2(pixels.width, pixels.height) / page.size};
            _sprites.emplace(sprite.name, sprite);
        }
        PageEntry& entry = _pages.emplace_back(PageEntry{.file = {folder + page.file, glm::ivec2(page.size)}});
        if (!page.half.empty()) entry.half = PageFile{folder + page.half, page.halfSize};
    }
}

const SpriteEntry* SpriteIndex::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace Engine
