#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/canvas/Screen.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {
namespace {

/// The shadow is the outline again, lower by this share of the outline's width.
constexpr float ShadowDrop = 0.7F;
constexpr float StillZoomChange = 1e-5F;
constexpr float TolerableZoomError = 0.15F;
constexpr float MinZoom = 0.25F;

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.position + offset, rect.size};
}

/// A tag replaces the text's colour, but still fades with it.
Color FaceColor(const std::optional<Color>& tagged, const Color& own) {
    return tagged ? tagged->WithAlpha(tagged->a * own.a) : own;
}

}  // namespace

void TextMesh::Prepare(const TextLayout& layout, float outlineWidth, const Affine& toWindow) {
    const Recipe recipe{GlyphAtlas::Instance().Generation(), SteadyWindowScale(toWindow), outlineWidth};
    if (std::exchange(_builtFor, recipe) == recipe) return;
    try {
        Build(layout);
    } catch (...) {
        _builtFor = {};  // So that a mesh left half built is built again.
        throw;
    }
}

void TextMesh::AddSprites(const TextLayout& layout, const Painter& painter, DrawKey& key) const {
    for (const size_t sprite : _sprites) key.Add(painter.Resolve(layout.Pieces()[sprite].sprite));
}

void TextMesh::Draw(const TextLayout& layout, const Look& look, Painter& painter) const {
    const Vec2 origin = painter.LocalRect().position;
    DrawOutlines(look, origin - Vec2(0, ShadowDrop * look.outlineWidth * layout.FontSize()), painter);
    DrawOutlines(look, origin, painter);
    for (const Quad& face : _faces) {
        const Color color = FaceColor(face.color, look.color);
        if (color.a > 0) painter.AddQuad(face.region, Moved(face.rect, origin), color);
    }
    for (const size_t sprite : _sprites) {
        const TextLayout::Piece& piece = layout.Pieces()[sprite];
        const Color color = Color::White().WithAlpha(FaceColor(piece.symbol.color, look.color).a);
        painter.AddSprite(piece.sprite, Moved(TextLayout::SpriteRect(piece), origin), color);
    }
}

/// Window pixels for each unit of the text. An object's own scale counts only once it has come to rest, so that an
/// animation stretches the glyphs that there are.
float TextMesh::SteadyWindowScale(const Affine& toWindow) {
    const float scale = Screen::Scale();
    const float zoom = std::max(glm::length(toWindow.xAxis), glm::length(toWindow.yAxis)) / scale;
    const bool isStill = std::abs(zoom - std::exchange(_lastZoom, zoom)) < StillZoomChange;
    if (isStill && std::abs(zoom / _steadyZoom - 1) > TolerableZoomError) _steadyZoom = std::max(zoom, MinZoom);
    return _steadyZoom * scale;
}

void TextMesh::Build(const TextLayout& layout) {
    const auto add = [this](std::vector<Quad>& quads, const TextLayout::Piece& piece, float spread) {
        const auto [region, ems] =
            GlyphAtlas::Instance().Find(*piece.font, piece.glyph, piece.size * _builtFor.windowScale, spread);
        if (!region.texture) return;
        quads.push_back({region, {piece.pen + ems.position * piece.size, ems.size * piece.size}, piece.symbol.color});
    };

    ++_generation;
    _faces.clear();
    _outlines.clear();
    _sprites.clear();
    for (size_t index = 0; index < layout.Pieces().size(); ++index) {
        const TextLayout::Piece& piece = layout.Pieces()[index];
        if (piece.sprite) _sprites.push_back(index);
        if (!piece.font || piece.size == 0) continue;
        add(_faces, piece, 0);
        if (_builtFor.outlineWidth > 0) add(_outlines, piece, _builtFor.outlineWidth);
    }
}

void TextMesh::DrawOutlines(const Look& look, Vec2 origin, Painter& painter) const {
    for (const Quad& outline : _outlines) {
        // It lies under the whole letter, and would show through a fading one if it faded no faster.
        const float alpha = FaceColor(outline.color, look.color).a;
        const Color color = look.outlineColor.WithAlpha(look.outlineColor.a * alpha * alpha);
        if (color.a > 0) painter.AddQuad(outline.region, Moved(outline.rect, origin), color);
    }
}

}  // namespace Engine
