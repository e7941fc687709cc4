/*
 * Reads and changes the size, anchors and placement of RectTransforms. World rectangles come from
 * GetWorldRect, on which both the screen rectangle and the fit matrix build, so its negative
 * height carries over into their calculations.
 */
#include "ui/geometry/RectTransformExtensions.h"

#include "engine/canvas/Screen.h"
#include "engine/canvas/layout/Layout.h"
#include "ui/geometry/RectExtensions.h"

namespace Velmora::RectTransformExtensions {

using Engine::Affine;
using Engine::Axis;
using Engine::Object;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vec2;

void ScaleSize(RectTransform& trans, float scale) {
    trans.SetSizeDelta(trans.SizeDelta() * scale);
}

void CloneSize(const RectTransform& from, RectTransform& to) {
    to.SetSizeDelta(from.SizeDelta());
}

void SetPivotAndAnchors(RectTransform& trans, Vec2 point) {
    trans.SetPivot(point);
    trans.SetAnchors(point, point);
}

void ResetPreferredSize(Object& object) {
    // The width is set first, so the preferred height is asked for with the new width in place.
    ResetPreferredWidth(object);
    ResetPreferredHeight(object);
}

void ResetPreferredWidth(Object& object) {
    RectTransform& trans = object.Transform();
    trans.SetSizeDelta({Engine::Layout::PreferredSize(object, Axis::Horizontal), trans.SizeDelta().y});
}

void ResetPreferredHeight(Object& object) {
    RectTransform& trans = object.Transform();
    trans.SetSizeDelta({trans.SizeDelta().x, Engine::Layout::PreferredSize(object, Axis::Vertical)});
}

Rect GetWorldRect(const RectTransform& trans) {
    const auto [lowerLeft, upperLeft, upperRight, lowerRight] = trans.WorldCorners();
    return Rect::FromCorners(upperLeft, lowerRight);
}

Rect GetScreenRect(const RectTransform& trans) {
    const Rect world = GetWorldRect(trans);
    const Affine toWindow = Engine::Screen::WorldToWindow();
    // Both corners are converted, so the size is scaled along with the position.
    return Rect::FromCorners(toWindow.Point(world.Min()), toWindow.Point(world.Max()));
}

Affine GetRectTransformFitMatrix(const RectTransform& source, const RectTransform& target, bool maintainAspectRatio) {
    const Rect from = GetWorldRect(source);
    const Rect to = GetWorldRect(target);
    Vec2 scale = to.size / from.size;
    if (maintainAspectRatio) {
        // Both aspect ratios are negative here, as the heights are, so they are compared by their
        // quotient. A source of 200 by 100 and a target of 100 by 100 give 2, so the width
        // decides: scale 0.5, and a result of 100 by 50 that fits inside.
        const bool wider = RectExtensions::GetAspectRatio(from) / RectExtensions::GetAspectRatio(to) >= 1;
        scale = Vec2(wider ? scale.x : scale.y);
    }
    return Affine::Compose(source.WorldToLocal().Vector(to.Center() - from.Center()), 0, scale);
}

Vec2 PositionWithin(const Object& object, const Object& space) {
    if (!object.IsWithin(space)) return space.Transform().WorldToLocal().Point(object.Transform().WorldPosition());
    Vec2 point(0, 0);
    // Climbing parent by parent needs no inverse, which a scale of 0 would not have. The check
    // above ensures that the climb meets `space` before the parents run out.
    for (const Object* step = &object; step != &space; step = step->Parent()) {
        point = step->Transform().LocalToParentIn(step->Parent()->Transform().LocalRect()).Point(point);
    }
    return point;
}

}  // namespace Velmora::RectTransformExtensions
