#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Prefetch.h"

namespace Engine {

/// A graphic where it stands now. It is good until the scene changes.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    CanvasState state;
    /// `Graphic::DrawnBytes`, read while the graphic is at hand.
    size_t drawnBytes = 0;

    /// Whether the pointer, at these window pixels, is on it.
    bool Contains(Vec2 point) const;
    /// The middle of what the clip leaves of its rectangle, in window pixels.
    Vec2 Center() const;
};

/// Finds the world's graphics that are on screen, from back to front, and skips what a `Reach` puts off the stage. It
/// keeps its memory from walk to walk.
class CanvasWalk {
public:
    CanvasWalk();

    /// Those that can be seen.
    std::span<const PlacedGraphic> Visible() { return Walk(Goal::Visible); }
    /// Those that the pointer can hit, visible or not.
    std::span<const PlacedGraphic> Targets() { return Walk(Goal::Targets); }

private:
    enum class Goal { Visible, Targets };

    std::span<const PlacedGraphic> Walk(Goal goal);
    void Visit(const Object& object, const CanvasState& outer);
    void Consider(Graphic& graphic, const CanvasState& state);
    std::span<const PlacedGraphic> Sorted();

    Goal _goal = Goal::Visible;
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
