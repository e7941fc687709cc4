/*
 * Goes down the object tree with the state that each parent hands to its children, collects the
 * graphics that can be seen or hit, and sorts them by rank. For the renderer, ToDraw returns the
 * list and NoteDrawn afterwards writes to the objects where their runs came to lie. The next
 * ToDraw reads those notes to take unchanged trees whole. NoteDrawn relies on what the walk left
 * in the members, so no other walk of the same CanvasWalk may come in between.
 */
#include "engine/canvas/drawing/CanvasWalk.h"

#include <algorithm>
#include <cstddef>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Screen.h"
#include "engine/canvas/drawing/DrawKey.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// All of it: a tree drawn under the same draws the same.
std::uint64_t KeyOf(const CanvasState& state) {
    DrawKey key;
    key.Add(state.toWindow).Add(state.rect).Add(state.clip).Add(state.sortRank).Add(state.alpha);
    return key.Add(state.takesPointer).Add(state.shown).Print();
}

}  // namespace

// The clip is in window pixels and the rectangle in local units, so the point is brought back for
// the second test. Visit places no graphic under a transform without an inverse.
bool PlacedGraphic::Contains(Vec2 point) const {
    return state.clip.Contains(point) && state.rect.Contains(state.toWindow.Inverse().Point(point));
}

Vec2 PlacedGraphic::Center() const {
    return state.toWindow.Bounds(state.rect).Intersection(state.clip).Center();
}

CanvasWalk::CanvasWalk() {
    constexpr size_t ExpectedGraphics = 1024;
    constexpr size_t ExpectedObjects = 4096;
    _found.reserve(ExpectedGraphics);
    _order.reserve(ExpectedGraphics);
    _sorted.reserve(ExpectedGraphics);
    _inOrder.reserve(ExpectedGraphics);
    _unsettledBefore.reserve(ExpectedGraphics + 1);
    _rankChangesBefore.reserve(ExpectedGraphics + 1);
    _walked.reserve(ExpectedObjects);
    _taken.reserve(ExpectedObjects);
}

std::span<const PlacedGraphic> CanvasWalk::Walk(Goal goal) {
    _goal = goal;
    _stage = Screen::StageInWindow();
    _found.clear();
    _walked.clear();
    _taken.clear();
    _compared.clear();
    Trail& trail = _trails.at(static_cast<size_t>(goal));
    trail.Begin();
    _trail = &trail;
    const CanvasState top{.toWindow = Screen::WorldToWindow(), .clip = _stage, .sortRank = Sorting().Rank()};
    Visit(World::Current().Root(), top, _pictures ? KeyOf(top) : 0);
    return Sorted();
}

std::span<const PlacedGraphic> CanvasWalk::ToDraw(const Pictures& pictures) {
    _pictures = pictures;
    _picture = pictures.now;
    const std::span<const PlacedGraphic> found = Walk(Goal::Visible);
    _pictures.reset();
    return found;
}

void CanvasWalk::Visit(const Object& object, const CanvasState& outer, std::uint64_t outerKey) {
    const auto firstPlaced = static_cast<std::uint32_t>(_found.size());
    // Noted after the walk down the tree, so that a parent comes after its children.
    const auto noteWalked = [&] {
        if (_pictures) _walked.push_back({&object, outerKey, firstPlaced, static_cast<std::uint32_t>(_found.size())});
    };
    const RectTransform& transform = object.Transform();
    CanvasState state = outer;
    state.rect = transform.LocalRectIn(outer.rect);
    state.toWindow = outer.toWindow * transform.LocalToParentIn(outer.rect);
    // A flattened object, such as one scaled to zero, ends the walk here. It is noted with nothing
    // placed, so it counts as settled and can be taken whole in the next picture.
    if (!state.toWindow.IsInvertible()) return noteWalked();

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
    // Every element changes the state before any graphic is considered, so it also counts for
    // graphics listed before it on the same object.
    for (const CanvasElement* element : elements) element->Affect(state);
    if (!state.shown || (_goal == Goal::Visible ? state.alpha <= 0 : !state.takesPointer)) return noteWalked();

    for (CanvasElement* element : elements) {
        Graphic* graphic = element->AsGraphic();
        if (graphic && graphic->Enabled()) Consider(*graphic, state);
    }
    const std::uint64_t key = _pictures && !object.Children().empty() ? KeyOf(state) : 0;
    for (const auto& child : object.Children()) {
        // An inactive child gets no note, so its picture number falls behind and it is walked
        // again once it is active.
        if (!child->ActiveSelf()) {
            _trail->Note(child->ActivityPart());
        } else if (!_pictures || !TakesWhole(*child, key)) {
            Visit(*child, state, key);
        } else if (!_pictures->comparing) {
            Take(*child);
        } else {
            const Object::Drawn& drawn = child->DrawnAs();
            Visit(*child, state, key);
            _compared.push_back({child.get(), drawn.firstRun, drawn.runs});
        }
    }
    noteWalked();
}

bool CanvasWalk::TakesWhole(const Object& tree, std::uint64_t stateKey) const {
    const Object::Drawn& drawn = tree.DrawnAs();
    // The tree must have been noted in the very last picture. Objects inside a tree taken whole
    // are not, so when that tree is walked again, the walk first goes down to them too. The last
    // test keeps the runs within the list they are copied from.
    return drawn.settled && _pictures->last != 0 && drawn.picture == _pictures->last && drawn.stateKey == stateKey &&
           tree.UnchangedSince(_pictures->last) && drawn.firstRun + drawn.runs <= _pictures->lastRuns;
}

void CanvasWalk::Take(const Object& tree) {
    const Object::Drawn& drawn = tree.DrawnAs();
    _trail->Note(tree.ActivityPart());
    _trail->Note(&drawn);
    // A tree without runs needs no place in the order, but stays among the taken so that its
    // picture number moves on.
    if (drawn.runs == 0) {
        _taken.push_back({&tree, Taken::NotPlaced});
        return;
    }
    _taken.push_back({&tree, static_cast<std::uint32_t>(_found.size())});
    _found.push_back({.state = {.sortRank = drawn.sortRank}, .tree = &tree});
}

void CanvasWalk::NoteDrawn(std::span<const std::uint32_t> firstRuns, std::span<const std::uint8_t> asBefore) {
    const size_t placed = _found.size();
    _unsettledBefore.assign(placed + 1, 0);
    _rankChangesBefore.assign(placed + 1, 0);
    for (size_t i = 0; i < placed; ++i) {
        // `asBefore` is in drawing order, the sums are in the walk's, where a tree is one unbroken
        // span. The difference of two sums then answers for a whole tree.
        const bool unsettled = asBefore[InOrder(i)] == 0;
        const bool rankChanged = i > 0 && _found[i].state.sortRank != _found[i - 1].state.sortRank;
        _unsettledBefore[i + 1] = _unsettledBefore[i] + (unsettled ? 1 : 0);
        _rankChangesBefore[i + 1] = _rankChangesBefore[i] + (rankChanged ? 1 : 0);
    }
    const std::int64_t frame = Time::FrameCount();
    for (const Walked& walked : _walked) {
        Object::Drawn& drawn = walked.object->DrawnAs();
        drawn.stateKey = walked.stateKey;
        drawn.picture = drawn.walkedPicture = _picture;
        drawn.walkedInFrame = frame;
        const std::uint32_t first = walked.firstPlaced;
        const std::uint32_t end = walked.endPlaced;
        if (first == end) {
            drawn.firstRun = drawn.runs = 0;
            drawn.settled = true;
            continue;
        }
        // Of one place in the drawing order, its graphics keep theirs side by side, whatever the others' places.
        const size_t at = InOrder(first);
        const size_t count = end - first;
        // The step into the first graphic does not count, hence `first + 1`. Ranks 0, 0, 5, 0 give
        // the sums 0, 0, 0, 1, 2: the span from 0 to 2 is together (0 and 0), the span from 1 to 4
        // is not (2 and 0).
        const bool together =
            _rankChangesBefore[end] == _rankChangesBefore[first + 1] && InOrder(end - 1) == at + count - 1;
        // A tree that is not together gets no runs and stays unsettled, so the next picture walks
        // it.
        drawn.settled = together && _unsettledBefore[end] == _unsettledBefore[first];
        drawn.firstRun = drawn.walkedFirstRun = together ? firstRuns[at] : 0;
        drawn.runs = together ? firstRuns[at + count] - firstRuns[at] : 0;
        drawn.sortRank = _found[first].state.sortRank;
    }
    for (const Taken& taken : _taken) {
        Object::Drawn& drawn = taken.tree->DrawnAs();
        drawn.picture = _picture;
        drawn.takenInFrame = frame;
        // `walkedPicture` and `walkedFirstRun` stay as they were, so that CanvasRenderer::Rebased
        // can move the runs inside: with the tree walked at 40 and taken at 55, run 43 is now at
        // 58.
        if (taken.placed != Taken::NotPlaced) drawn.firstRun = firstRuns[InOrder(taken.placed)];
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
    // Without an extent, as with Surround, the graphic may draw anywhere, and only an empty clip
    // rules it out.
    const std::optional<Rect> extent = _goal == Goal::Visible ? graphic.Extent(state.rect) : state.rect;
    if (!(clip.size.x > 0 && clip.size.y > 0)) return;
    if (extent && !(extent->size.x > 0 && extent->size.y > 0 && state.toWindow.Bounds(*extent).Overlaps(clip))) return;

    _found.push_back({&graphic, state, graphic.DrawnBytes()});
    _found.back().state.clip = clip;
    // Takes the odd rank just in front of the even one, and so stays behind the next even rank.
    if (const std::optional<Sorting> sorting = graphic.OwnSorting()) _found.back().state.sortRank = sorting->Rank() + 1;
}

/// A stable sort that allocates nothing.
std::span<const PlacedGraphic> CanvasWalk::Sorted() {
    _sorting = !std::ranges::is_sorted(_found, {}, [](const PlacedGraphic& placed) { return placed.state.sortRank; });
    if (!_sorting) return _found;
    _order.clear();
    // The index breaks ties, so equal ranks keep the walk's order though the sort itself is not
    // stable. Ranks 0, 10, 0 are drawn first, third, second, and `_inOrder` becomes 0, 2, 1.
    for (size_t i = 0; i < _found.size(); ++i) _order.emplace_back(_found[i].state.sortRank, i);
    std::ranges::sort(_order);
    _sorted.clear();
    _inOrder.resize(_found.size());
    for (const auto& [rank, index] : _order) {
        _inOrder[index] = static_cast<std::uint32_t>(_sorted.size());
        _sorted.push_back(_found[index]);
    }
    return _sorted;
}

}  // namespace Engine
