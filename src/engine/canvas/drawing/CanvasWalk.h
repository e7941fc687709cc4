#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Prefetch.h"

namespace Engine {

/// A graphic where it stands now, or a whole tree that is drawn as in the last picture. It is good until the scene
/// changes.
struct PlacedGraphic {
    /// Null for a tree.
    Graphic* graphic = nullptr;
    /// Of a tree, only the place in the drawing order counts.
    CanvasState state;
    /// `Graphic::DrawnBytes`, read while the graphic is at hand.
    size_t drawnBytes = 0;
    /// The top of the tree: where its runs lay in the last picture's list is in its `Object::DrawnAs`.
    const Object* tree = nullptr;

    /// Whether the pointer, at these window pixels, is on it.
    bool Contains(Vec2 point) const;
    /// The middle of what the clip leaves of its rectangle, in window pixels.
    Vec2 Center() const;
};

/// Finds the world's graphics that are on screen, from back to front, and skips what a `Reach` puts off the stage. It
/// keeps its memory from walk to walk.
///
/// The renderer's walk also takes a tree whole where that draws what the last picture drew of it: where nothing in it
/// changed since (`Object::NoteDrawnChange`), its parent hands down the same, and every graphic in it drew then as in
/// the picture before. Then it does not go down the tree, and the renderer draws the tree's runs of the last list
/// again. A graphic whose drawing does work of its own in every picture, or moves by itself, never draws as before,
/// and so neither does its tree. The walk notes on each object what it drew (`Object::Drawn`).
class CanvasWalk {
public:
    CanvasWalk();

    /// Those that can be seen.
    std::span<const PlacedGraphic> Visible() { return Walk(Goal::Visible); }
    /// Those that the pointer can hit, visible or not.
    std::span<const PlacedGraphic> Targets() { return Walk(Goal::Targets); }

    /// The pictures of the renderer, as `Object::StartPicture` numbers them.
    struct Pictures {
        std::uint64_t now = 0;
        /// None before the first.
        std::uint64_t last = 0;
        /// The runs of the last picture's list.
        size_t lastRuns = 0;
        /// Walks down the trees that it would take whole, so that the renderer can compare what they draw.
        bool comparing = false;
    };
    /// Those that can be seen, with trees taken whole: for the renderer, which then calls `NoteDrawn`.
    std::span<const PlacedGraphic> ToDraw(const Pictures& pictures);
    /// For each of `ToDraw`'s, in its order: where its runs begin in the list, with the end of the last one after them;
    /// and whether it drew as in the last picture (a tree taken whole does).
    void NoteDrawn(std::span<const std::uint32_t> firstRuns, std::span<const std::uint8_t> asBefore);

    /// When comparing: a tree that would have been taken whole, and where its runs lay in the last picture's list.
    struct Compared {
        const Object* tree;
        std::uint32_t lastFirstRun;
        std::uint32_t lastRuns;
    };
    std::span<const Compared> ComparedTrees() const { return _compared; }

private:
    enum class Goal { Visible, Targets };

    /// An object that the renderer's walk went down, and the span of `_found` that it and all below it placed.
    struct Walked {
        const Object* object;
        std::uint64_t stateKey;
        std::uint32_t firstPlaced;
        std::uint32_t endPlaced;
    };
    /// A tree taken whole; at `placed` in `_found`, unless it draws nothing.
    struct Taken {
        static constexpr std::uint32_t NotPlaced = ~std::uint32_t{0};
        const Object* tree;
        std::uint32_t placed;
    };

    std::span<const PlacedGraphic> Walk(Goal goal);
    void Visit(const Object& object, const CanvasState& outer, std::uint64_t outerKey = 0);
    /// Whether the renderer's walk takes the tree whole, for what its parent hands down.
    bool TakesWhole(const Object& tree, std::uint64_t stateKey) const;
    void Take(const Object& tree);
    void Consider(Graphic& graphic, const CanvasState& state);
    std::span<const PlacedGraphic> Sorted();
    /// Where the one that the walk placed `placed`th stands in the drawing order.
    size_t InOrder(size_t placed) const { return _sorting ? _inOrder[placed] : placed; }

    Goal _goal = Goal::Visible;
    /// While the renderer's walk goes on.
    std::optional<Pictures> _pictures;
    std::uint64_t _picture = 0;
    std::vector<Walked> _walked;
    std::vector<Taken> _taken;
    std::vector<Compared> _compared;
    bool _sorting = false;
    std::vector<std::uint32_t> _inOrder;
    /// Of the placed, in the walk's order: how many before each did not draw as before, and how many changed the
    /// place in the drawing order from the one before them.
    std::vector<std::uint32_t> _unsettledBefore;
    std::vector<std::uint32_t> _rankChangesBefore;

    Rect _stage;
    std::vector<PlacedGraphic> _found;
    std::vector<std::pair<std::int64_t, size_t>> _order;
    std::vector<PlacedGraphic> _sorted;

    /// The memory that a walk read, in its order. The next walk asks for what the last one read a little ahead of
    /// where it is, since the tree changes little from picture to picture: the objects lie far apart, and the
    /// processor cannot guess where a pointer leads. An address of something gone is only a wasted request.
    struct Trail {
        /// The first `noted` are this walk's.
        std::vector<const void*> now;
        std::vector<const void*> last;
        size_t noted = 0;
        size_t lastNoted = 0;

        void Begin();
        void Note(const void* address) {
            // Far enough ahead for the memory to answer before the walk gets there, near enough that the tree is much
            // the same.
            constexpr size_t Ahead = 24;
            if (noted + Ahead < lastNoted) Prefetch(last[noted + Ahead]);
            constexpr size_t Fewest = 1024;
            if (noted == now.size()) now.resize(std::max(2 * noted, Fewest));
            now[noted++] = address;
        }
    };
    std::array<Trail, 2> _trails;
    Trail* _trail = nullptr;
};

}  // namespace Engine
