/*
 * Merges the world rectangles of an object's subtree recursively, then maps the result into
 * another space once, so that children with their own scale or offset are all compared in world
 * space first.
 */
#include "ui/geometry/UGUIMathf.h"

namespace Velmora::UGUIMathf {

using Engine::Object;
using Engine::Rect;

Rect calculateWorldBounds(const Object& object) {
    Rect bounds = object.Transform().WorldBounds();
    for (const auto& child : object.Children()) bounds = bounds.Union(calculateWorldBounds(*child));
    return bounds;
}

Rect calculateRelativeBounds(const Object* relativeTo, const Object& object) {
    const Rect bounds = calculateWorldBounds(object);
    return relativeTo ? relativeTo->Transform().WorldToLocal().Bounds(bounds) : bounds;
}

Rect calculateRelativeBounds(const Object& object) {
    return calculateRelativeBounds(object.Parent(), object);
}

}  // namespace Velmora::UGUIMathf
