#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/core/Singleton.h"
#include "engine/core/Subscription.h"
#include "platform/display/Renderer.h"

namespace Platform {
class Font;
}

namespace Engine {

/// Keeps the pictures of glyphs on one texture. When that is full it starts again on an empty one, larger up to a
/// limit, so it holds little more than what is in use.
class GlyphAtlas : public Singleton<GlyphAtlas> {
public:
    static constexpr int MaxSide = 2048;

    struct Picture {
        TextureRegion region;  ///< Without a texture for a blank.
        Rect ems;              ///< From the pen.
    };

    GlyphAtlas();

    /// A picture for showing the glyph at `windowSize` pixels an em, grown all round by `spread` ems. It serves while
    /// `Generation` stays the same, and in any case until the next frame.
    Picture Find(Platform::Font& font, unsigned glyph, float windowSize, float spread);

    unsigned Generation() const { return _generation; }
    size_t PictureCount() const { return _pictures.size(); }

private:
    struct Key {
        Platform::Font* font;
        unsigned glyph;
        int pixelsPerEm;
        int spreadSteps;

        auto operator<=>(const Key&) const = default;
    };

    /// A row of pictures of about one height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    Picture Rasterize(const Key& key);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void StartAgain();

    std::unique_ptr<Platform::Texture> _texture;
    /// The picture being drawn may still use these.
    std::vector<std::unique_ptr<Platform::Texture>> _retired;
    std::vector<Shelf> _shelves;
    std::map<Key, Picture> _pictures;
    unsigned _generation = 0;
    Subscription _frameBegin;
};

}  // namespace Engine
