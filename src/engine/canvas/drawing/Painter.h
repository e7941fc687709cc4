#pragma once

#include <optional>
#include <span>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/drawing/DrawKey.h"
#include "engine/canvas/drawing/Material.h"
#include "engine/canvas/sprites/TextureRegion.h"
#include "platform/display/Renderer.h"

namespace Engine {

class DrawList;
struct ShapeStore;

/// What a graphic drew in the last picture.
struct LastPicture {
    const DrawList* list = nullptr;
    std::uint64_t number = 0;
    KeptShapes kept;
    /// The graphic's: where its last shapes lie, and where those that it draws afresh go. Without one, they go in the
    /// list's own store, and are never taken again.
    ShapeStore* store = nullptr;
    /// Draws afresh what would be kept, so that the two can be compared.
    bool checking = false;
};

/// What a graphic draws with. It takes shapes in the graphic's own space (y up) and straight colours, and applies the
/// placement, the clip, the tint, the groups' alpha and the material. Shapes appear in the order given.
class Painter {
public:
    Painter(DrawList& list, const CanvasState& state, const Material& material, const Color& tint,
            const LastPicture& last = {});

    /// The object's rectangle.
    const Rect& LocalRect() const { return _rect; }
    /// From the space in which shapes are given to window pixels.
    const Affine& ToWindow() const { return _toWindow; }
    /// Moves the shapes that follow into another space: `Screen::WorldToWindow()`, or one turned for a particle.
    void SetToWindow(const Affine& toWindow);
    /// In window pixels.
    void SetClip(const Rect& clip) { _clip = clip; }
    void SetBlend(Platform::Blend blend) { _blend = blend; }

    /// The sprite's pixels, grey if the material says so, for use in this picture. None gives a plain fill.
    TextureRegion Resolve(Sprite sprite) const;

    /// Whether the graphic drew the same shapes in the last picture, for an equal `key` and all that the painter
    /// applies, which it adds to the key: then they are drawn again, and it draws nothing more. The key must hold all
    /// else that its shapes depend on: a graphic that moves or plays by itself does not ask. At most once, before it
    /// draws anything. When it asks, what it draws goes in its store.
    bool KeepsLast(DrawKey& key);
    /// The whole key, once `KeepsLast` has been asked.
    std::optional<std::uint64_t> Key() const { return _key; }
    /// When checking: whether the shapes would have been kept.
    bool MatchedLast() const { return _matchedLast; }
    /// Says that what the graphic draws changes by itself, as a pulsing grey does, or that its drawing does work of its
    /// own in every picture that shows it, as a video's does: so it draws even where its tree drew as before (see
    /// `CanvasWalk`).
    void DrawEveryPicture() { _drawsEveryPicture = true; }
    bool DrawsEveryPicture() const { return _drawsEveryPicture; }

    void AddSprite(Sprite sprite, const Rect& rect, const Color& color) { AddQuad(Resolve(sprite), rect, color); }
    void AddQuad(const TextureRegion& region, const Rect& rect, const Color& color);
    /// Draws only what lies in `shown` of a quad over `rect`.
    void AddQuadPart(const TextureRegion& region, const Rect& rect, const Rect& shown, const Color& color);
    /// The same for a triangle within `rect`.
    void AddTriangle(const TextureRegion& region, const Rect& rect, std::span<const Vec2, 3> points,
                     const Color& color);
    /// Covers `area` with copies of a quad over `tile`.
    void AddTiles(const TextureRegion& region, const Rect& tile, const Rect& area, const Color& color);

private:
    Platform::Rgba Shade(const Color& color, float y) const;
    void AddUpright(const TextureRegion& region, const Rect& rect, const Color& color);
    void AddPolygon(const TextureRegion& region, const Rect& rect, std::span<const Vec2> points, const Color& color);

    DrawList& _list;
    LastPicture _last;
    std::optional<std::uint64_t> _key;
    bool _matchedLast = false;
    bool _drawsEveryPicture = false;
    const Material& _material;
    Rect _rect;
    Rect _clip;
    Affine _toWindow;
    Color _tint;
    Platform::Blend _blend = Platform::Blend::Normal;
    bool _upright = true;
};

}  // namespace Engine
