#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields/Spacing.h"
#include "platform/display/Bitmap.h"

namespace Engine {

/// Where one sprite lies.
struct SpriteEntry {
    std::string name;
    Vec2 size{0, 0};
    Insets border;
    size_t page = 0;
    Platform::PixelRect pixels;
    Rect uv;

    void Describe(Fields& fields);
};

/// A baked picture of a page.
struct PageFile {
    std::string path;
    glm::ivec2 size{};
};

/// One baked picture that holds sprites, and the same at half its size, which decodes in a quarter of the time.
struct PageEntry {
    PageFile file;
    std::optional<PageFile> half;

    /// The smallest of the page's pictures that is at least that large.
    const PageFile& AtLeast(glm::ivec2 size) const;
};

/// The list of the baked sprites. It is read on first use and never changes, so it outlives every `World`.
class SpriteIndex {
public:
    /// Throws when the list is missing or broken.
    static const SpriteIndex& Get();

    const SpriteEntry* Find(std::string_view name) const;
    const std::vector<PageEntry>& Pages() const { return _pages; }

private:
    SpriteIndex();

    std::vector<PageEntry> _pages;
    std::map<std::string, SpriteEntry, std::less<>> _sprites;
};

}  // namespace Engine
