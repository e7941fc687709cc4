#pragma once

#include <vector>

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

    void Draw(const TextLayout& layout, const Look& look, Painter& painter);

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
    Recipe _builtFor;
    float _lastZoom = 0;
    float _steadyZoom = 1;
};

}  // namespace Engine
