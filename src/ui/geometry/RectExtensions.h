#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"

/// Arithmetic on plain rectangles.
namespace Velmora::RectExtensions {

using RectPair = std::pair<Engine::Rect, Engine::Rect>;

Engine::Rect Offset(const Engine::Rect& rect, Engine::Vec2 offset);

// The size grows by `border`, half of it on either side.
Engine::Rect Expand(const Engine::Rect& rect, float border);
Engine::Rect ExpandHorizontal(const Engine::Rect& rect, float border);
Engine::Rect ExpandVertical(const Engine::Rect& rect, float border);

std::vector<Engine::Rect> SplitX(const Engine::Rect& rect, int pieces);
std::vector<Engine::Rect> SplitY(const Engine::Rect& rect, int pieces);

// The first part, and the rest.
RectPair SliceX(const Engine::Rect& rect, float width);
RectPair SliceY(const Engine::Rect& rect, float height);
RectPair SliceProportionX(const Engine::Rect& rect, float widthProportion);
RectPair SliceProportionY(const Engine::Rect& rect, float heightProportion);

/// Moves a rectangle that is measured from the top left of the stage to window pixels. Its size is kept.
Engine::Rect ToScreenSpace(const Engine::Rect& rect);
/// The point as shares of the rectangle's size.
Engine::Vec2 NormalizeWithin(Engine::Vec2 point, const Engine::Rect& rect, bool clamp);
float GetAspectRatio(const Engine::Rect& rect);
Engine::Rect Combine(const Engine::Rect& rect, const Engine::Rect& other);
/// The zero rectangle for none.
Engine::Rect GetEncompassingRect(std::span<const Engine::Rect> rects);
/// Whether `other` lies strictly inside.
bool Contains(const Engine::Rect& rect, const Engine::Rect& other);

}  // namespace Velmora::RectExtensions
