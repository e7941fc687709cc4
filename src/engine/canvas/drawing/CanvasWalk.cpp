#include "engine/canvas/drawing/CanvasWalk.h"

#include <algorithm>
#include <cstddef>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/World.h"

namespace Engine {

bool PlacedGraphic::Contains(Vec2 point) const {
    return state.clip.Contains(point) && state.rect.Contains(state.toWindow.Inverse().Point(point));
}

Vec2 PlacedGraphic::Center() const {
    return state.toWindow.Bounds(state.rect).Intersection(state.clip).Center();
}

CanvasWalk::CanvasWalk() {
    constexpr size_t ExpectedGraphics = 1024;
    _found.reserve(ExpectedGraphics);
    _order.reserve(ExpectedGraphics);
    _sorted.reserve(ExpectedGraphics);
}

std::span<const PlacedGraphic> CanvasWalk::Walk(Goal goal) {
    _goal = goal;
    _stage = Screen::StageInWindow();
    _found.clear();
    Trail& trail = _trails.at(static_cast<size_t>(goal));
    trail.Begin();
    _trail = &trail;
    Visit(World::Current().Root(), {.toWindow = Screen::WorldToWindow(), .clip = _stage, .sortRank = Sorting().Rank()});
    return Sorted();
}

void CanvasWalk::Visit(const Object& object, const CanvasState& outer) {
    const RectTransform& transform = object.Transform();
    CanvasState state = outer;
    state.rect = transform.LocalRectIn(outer.rect);
    state.toWindow = outer.toWindow * transform.LocalToParentIn(outer.rect);
    if (!state.toWindow.IsInvertible()) return;

    const std::span<CanvasElement* const> elements = object.CanvasElements();
    for (size_t line = 0; line < Object::WalkedLines; ++line) {
        _trail->Note(static_cast<const std::byte*>(object.WalkedPart()) + line * CacheLine);
    }
    _trail->Note(object.Children().data());
    _trail->Note(static_cast<const void*>(elements.data()));
    for (const CanvasElement* element : elements) {
        _trail->Note(element);
        _trail->Note(element->FlagsPart());
    }
    for (const CanvasElement* element : elements) element->Affect(state);
    if (!state.shown || (_goal == Goal::Visible ? state.alpha <= 0 : !state.takesPointer)) return;

    for (CanvasElement* element : elements) {
        Graphic* graphic = element->AsGraphic();
        if (graphic && graphic->Enabled()) Consider(*graphic, state);
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) {
            Visit(*child, state);
        } else {
            _trail->Note(child->ActivityPart());
        }
    }
}

void CanvasWalk::Trail::Begin() {
    std::swap(now, last);
    lastNoted = noted;
    noted = 0;
}

void CanvasWalk::Consider(Graphic& graphic, const CanvasState& state) {
    if (_goal == Goal::Visible ? graphic.Alpha() <= 0 : !graphic.RaycastTarget()) return;
    const Rect& clip = graphic.Maskable() ? state.clip : _stage;
    const std::optional<Rect> extent = _goal == Goal::Visible ? graphic.Extent(state.rect) : state.rect;
    if (!(clip.size.x > 0 && clip.size.y > 0)) return;
    if (extent && !(extent->size.x > 0 && extent->size.y > 0 && state.toWindow.Bounds(*extent).Overlaps(clip))) return;

    _found.push_back({&graphic, state, graphic.DrawnBytes()});
    _found.back().state.clip = clip;
    if (const std::optional<Sorting> sorting = graphic.OwnSorting()) _found.back().state.sortRank = sorting->Rank() + 1;
}

/// A stable sort that allocates nothing.
std::span<const PlacedGraphic> CanvasWalk::Sorted() {
    if (std::ranges::is_sorted(_found, {}, [](const PlacedGraphic& placed) { return placed.state.sortRank; })) {
        return _found;
    }
    _order.clear();
    for (size_t i = 0; i < _found.size(); ++i) _order.emplace_back(_found[i].state.sortRank, i);
    std::ranges::sort(_order);
    _sorted.clear();
    for (const auto& [rank, index] : _order) _sorted.push_back(_found[index]);
    return _sorted;
}

}  // namespace Engine
