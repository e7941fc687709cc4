#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/display/Renderer.h"

namespace Engine {

/// The shapes of one picture, in window pixels, gathered into as few draw calls as their order allows: a shape may be
/// drawn ahead of earlier ones that it does not overlap. It keeps its memory from picture to picture.
class DrawList {
public:
    DrawList();

    void Clear();

    /// Adds a convex polygon. Those of one texture and blend form a run, which is placed as a whole.
    void Add(const Platform::Texture* texture, Platform::Blend blend, std::span<const Platform::Vertex> corners);
    /// Ends the run. Shorter runs batch better, longer ones are cheaper to place.
    void EndRun();

    /// The textures must still be alive.
    void Submit(Platform::Renderer& renderer);

private:
    struct Box {
        float left, top, right, bottom;

        static Box Empty();
        void Grow(const Box& other);
        bool Overlaps(const Box& other) const;
    };

    static constexpr int NoRun = -1;

    /// A stretch of `_vertices` and of `_indices`; the indices count from its first vertex.
    struct Run {
        size_t firstVertex = 0;
        size_t endVertex = 0;
        size_t firstIndex = 0;
        size_t endIndex = 0;
        Box box = Box::Empty();
        int previous = NoRun;  ///< In its batch, as is the next.
        int next = NoRun;
    };

    /// One draw call: a chain of runs.
    struct Batch {
        const Platform::Texture* texture = nullptr;
        Platform::Blend blend = Platform::Blend::Normal;
        Box bounds = Box::Empty();
        int first = NoRun;
        int last = NoRun;
    };

    Batch& BatchForRun();
    bool Overlaps(const Batch& batch, const Box& box) const;

    std::vector<Platform::Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Run> _runs;
    std::vector<Batch> _batches;

    const Platform::Texture* _texture = nullptr;
    Platform::Blend _blend = Platform::Blend::Normal;
    Run _run;

    std::vector<Platform::Vertex> _callVertices;
    std::vector<int> _callIndices;
};

}  // namespace Engine
