#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/drawing/DrawKey.h"
#include "engine/canvas/sprites/TextureRegion.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Painter;

/// The quads that show an arranged text, kept from frame to frame.
class TextMesh {
public:
    struct Look {
        Color color;
        Color outlineColor;
        float outlineWidth = 0;  ///< Beyond the letters, in ems.
    };

    /// The layout has changed.
    void Invalidate() { _builtFor = {}; }

    /// Builds the quads again when the layout, the glyph atlas or the text's scale in the window has changed. Once for
    /// each picture, before `Draw`.
    void Prepare(const TextLayout& layout, float outlineWidth, const Affine& toWindow);
    /// Changes whenever the quads do.
    std::uint64_t Generation() const { return _generation; }
    /// The pictures of the sprites that the text shows, as the painter finds them now.
    void AddSprites(const TextLayout& layout, const Painter& painter, DrawKey& key) const;

    void Draw(const TextLayout& layout, const Look& look, Painter& painter) const;

private:
    struct Quad {
        TextureRegion region;
        Rect rect;
        std::optional<Color> color;
    };

    struct Recipe {
        unsigned atlasGeneration = 0;
        float windowScale = 0;
        float outlineWidth = 0;

        bool operator==(const Recipe&) const = default;
    };

    float SteadyWindowScale(const Affine& toWindow);
    void Build(const TextLayout& layout);
    void DrawOutlines(const Look& look, Vec2 origin, Painter& painter) const;

    std::vector<Quad> _faces;
    std::vector<Quad> _outlines;
    /// The layout's pieces that are sprites.
    std::vector<size_t> _sprites;
    Recipe _builtFor;
    std::uint64_t _generation = 0;
    float _lastZoom = 0;
    float _steadyZoom = 1;
};

}  // namespace Engine
