#pragma once

#include "engine/scene/Object.h"

/// Measuring and resizing the rectangles of objects.
namespace Velmora::RectTransformExtensions {

inline Engine::Vec2 GetSize(const Engine::RectTransform& trans) {
    return trans.Size();
}
inline float GetWidth(const Engine::RectTransform& trans) {
    return trans.Size().x;
}
inline float GetHeight(const Engine::RectTransform& trans) {
    return trans.Size().y;
}

// The pivot stays where it is.
inline void SetSize(Engine::RectTransform& trans, Engine::Vec2 newSize) {
    trans.SetSize(newSize);
}
inline void SetWidth(Engine::RectTransform& trans, float newSize) {
    trans.SetSize(Engine::Axis::Horizontal, newSize);
}
inline void SetHeight(Engine::RectTransform& trans, float newSize) {
    trans.SetSize(Engine::Axis::Vertical, newSize);
}

void ScaleSize(Engine::RectTransform& trans, float scale);
void CloneSize(const Engine::RectTransform& from, Engine::RectTransform& to);
void SetPivotAndAnchors(Engine::RectTransform& trans, Engine::Vec2 point);

// These give the object the size that layout says it prefers.
void ResetPreferredSize(Engine::Object& object);
void ResetPreferredWidth(Engine::Object& object);
void ResetPreferredHeight(Engine::Object& object);

/// It hangs from the top left corner, so its height is negative.
Engine::Rect GetWorldRect(const Engine::RectTransform& trans);
/// In window pixels, from the top left.
Engine::Rect GetScreenRect(const Engine::RectTransform& trans);
/// Moves and scales `source`, in its own space, onto `target`.
Engine::Affine GetRectTransformFitMatrix(const Engine::RectTransform& source, const Engine::RectTransform& target,
                                         bool maintainAspectRatio);

/// The object's pivot in the space of `space`. For an ancestor it holds even while a dialog is still scaled to nothing.
Engine::Vec2 PositionWithin(const Engine::Object& object, const Engine::Object& space);

}  // namespace Velmora::RectTransformExtensions
