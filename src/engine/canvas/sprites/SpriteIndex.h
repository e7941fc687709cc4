#pragma once

#include <map>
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

/// One baked picture that holds sprites.
struct PageEntry {
    std::string path;
    glm::ivec2 size{};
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
