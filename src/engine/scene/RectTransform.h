#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace Engine {

class Object;

enum class Axis { Horizontal, Vertical };

/// Where an object lies within its parent's rectangle; y points up.
///
/// The two anchors mark a box in the parent, as shares of its size. The object is that box grown by `SizeDelta`, and
/// its pivot lies `AnchoredPosition` away from the box's own pivot. The pivot is the origin of the object's local space
/// and the centre of its rotation and scale. Nothing is cached, so every answer is current.
class RectTransform {
public:
    explicit RectTransform(const Object& object) : _object(object) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    void CopyFrom(const RectTransform& other);

    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _placement.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return _placement.rotation; }
    void SetLocalRotation(float degrees);

    /// The lower left corner, measured from the lower left anchor.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 offset);
    /// The upper right corner, measured from the upper right anchor.
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 offset);
    /// Makes the object cover its parent exactly.
    void Stretch();

    Vec2 Size() const;
    /// Sets the real size, whatever the anchors are. The pivot stays in place.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    /// The rectangle in the object's own space.
    Rect LocalRect() const;

    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    /// The scale of this object and of all its ancestors together.
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    /// The upright rectangle around the world corners.
    Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

    /// For walks down the tree, which know the parent's `LocalRect` already.
    Rect LocalRectIn(const Rect& parentRect) const;
    Affine LocalToParentIn(const Rect& parentRect) const;

private:
    struct Placement {
        Vec2 anchorMin{0.5F, 0.5F};
        Vec2 anchorMax{0.5F, 0.5F};
        Vec2 pivot{0.5F, 0.5F};
        Vec2 anchoredPosition{0, 0};
        Vec2 sizeDelta{0, 0};
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    const RectTransform* Parent() const;
    Rect ParentRect() const;
    Vec2 AnchorPointIn(const Rect& parentRect) const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Sets a part of the placement that does not resize the object, and tells its drawing when that changes it.
    template <class Value>
    void Change(Value& field, Value value);

    /// First, as the walk of the canvas reads it of every object.
    Placement _placement;
    const Object& _object;
};

}  // namespace Engine
