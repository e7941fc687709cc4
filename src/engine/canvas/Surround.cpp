/*
 * Fills what the stage leaves free of the window and lays a translucent frame around the stage.
 * Draw brings the window into its own local units, and Between cuts what lies around the stage
 * into four strips. The tiles come first, so that the frame lies over them.
 */
#include "engine/canvas/Surround.h"

#include "engine/canvas/Screen.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Surround> registered;

constexpr float FrameWidth = 8;
constexpr Color FrameColor{0, 0, 0, 0.7F};

/// What lies between two rectangles, one inside the other: left, right, below and above.
std::array<Rect, 4> Between(const Rect& outer, const Rect& inner) {
    // Left and right take the full height, below and above only the inner width. The strips so
    // never overlap, which would darken the corners of the translucent frame.
    return {Rect::FromCorners(outer.Min(), {inner.Min().x, outer.Max().y}),
            Rect::FromCorners({inner.Max().x, outer.Min().y}, outer.Max()),
            Rect::FromCorners({inner.Min().x, outer.Min().y}, {inner.Max().x, inner.Min().y}),
            Rect::FromCorners({inner.Min().x, inner.Max().y}, {inner.Max().x, outer.Max().y})};
}

}  // namespace

void Surround::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
}

void Surround::Draw(Painter& painter) {
    const Rect window{{0, 0}, Screen::WindowSize()};
    const Vec2 spare = window.size - Screen::StageInWindow().size;
    if ((spare.x < 1 && spare.y < 1) || !_sprite.IsReady()) return;

    // The clip handed down to a canvas begins as the stage, and would cut away what is drawn
    // beside it.
    painter.SetClip(window);
    const Rect& stage = painter.LocalRect();
    const TextureRegion region = painter.Resolve(_sprite);
    const Rect tile = _sprite ? Rect{stage.position, _sprite.Size()} : stage;
    for (const Rect& side : Between(painter.ToWindow().Inverse().Bounds(window), stage)) {
        painter.AddTiles(region, tile, side, GetColor());
    }
    for (const Rect& side : Between({stage.position - FrameWidth, stage.size + 2 * FrameWidth}, stage)) {
        painter.AddQuad({}, side, FrameColor);
    }
}

}  // namespace Engine
