#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas/drawing/ShapeStore.h"
#include "engine/core/Geometry.h"
#include "platform/display/Renderer.h"

namespace Engine {

/// The shapes of one picture, in window pixels, gathered into as few draw calls as their order allows: a shape may be
/// drawn ahead of earlier ones that it does not overlap. Only what is drawn is placed in a call, as the list is
/// submitted: where only regions of the window are drawn again, the runs that reach none of them are not, and the
/// others count only as far as they reach. It keeps its memory from picture to picture.
///
/// The list owns its runs; their vertices and indices lie in the stores that it was given, which must live until the
/// list has been submitted. After that the runs are read only for what they hold themselves, unless their store is
/// known to be alive and unchanged: so a graphic may go, or draw afresh into its store, once its picture is drawn.
class DrawList {
public:
    struct Box {
        float left, top, right, bottom;

        static Box Empty();
        void Grow(const Box& other);
        bool Overlaps(const Box& other) const;
    };

    static constexpr int NoRun = -1;
    /// Room for a busy screen, so that a burst of effects does not make the lists grow.
    static constexpr size_t ExpectedQuads = 4096;

    /// A stretch of the vertices and of the indices of a store; the indices count from its first vertex. Every frame
    /// copies and reads hundreds of them, so they are kept small.
    struct Run {
        const ShapeStore* store = nullptr;
        const Platform::Texture* texture = nullptr;
        Box box = Box::Empty();
        /// Of the shapes alone. Until the run ends, it counts the corners of its shapes.
        std::uint64_t shapes = 0;
        /// Equal for runs that draw the same pixels: it covers the shapes, their texture and its content, and the
        /// blend.
        std::uint64_t print = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t endVertex = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t endIndex = 0;
        /// When it was taken again from another list: its index there.
        int takenFrom = NoRun;
        Platform::Blend blend = Platform::Blend::Normal;
        /// Whether its shapes are all upright rectangles whose colours change only from top to bottom, and whose
        /// places in the texture follow their corners: those are cut to a region as rectangles.
        bool rectangles = true;
    };

    DrawList();
    /// Its runs refer to its own store.
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    /// Empties the list for a picture of the window's size, in pixels.
    void Clear(glm::vec2 window);

    /// Ends the run, and puts the shapes that follow in `store`, emptied first; null puts them in the list's own.
    void StoreIn(ShapeStore* store);
    /// Adds a convex polygon. Those of one texture and blend form a run, which is placed as a whole.
    void Add(const Platform::Texture* texture, Platform::Blend blend, std::span<const Platform::Vertex> corners);
    /// Ends the run. Shorter runs batch better, longer ones are cheaper to place.
    void EndRun();
    /// Whether those runs of another list all lie in `store`.
    static bool LieIn(const DrawList& other, size_t first, size_t count, const ShapeStore& store);
    /// Adds runs of another list again, as they were, with the present content of their textures. They are not
    /// copied: their store must be alive and unchanged since.
    void AddRuns(const DrawList& other, size_t first, size_t count);
    /// Whether those runs draw the same shapes with the same textures as those of the other list.
    bool SameRuns(size_t first, size_t count, const DrawList& other, size_t otherFirst, size_t otherCount) const;

    /// The runs that have ended, in the order of their adding.
    std::span<const Run> Runs() const { return _runs; }
    /// Calls `visit(texture)` once for each texture that the runs draw with, which may be null.
    template <class Visit>
    void ForEachTexture(const Visit& visit) const {
        for (const Platform::Texture* texture : _textures) visit(texture);
    }

    /// Parts of the window to draw again, which do not overlap, and for each run the parts that it reaches.
    struct Repaint {
        static constexpr size_t MostRegions = 256;

        std::span<const Box> regions;
        /// Indexed by run, with one more at the end: where its entries in `reached` begin.
        std::span<const std::uint32_t> firstReached;
        std::span<const std::uint16_t> reached;
    };

    /// Memory for the draw calls of a picture, batch after batch, which grows as needed. It is written through the
    /// room that `Add` hands out, which spares a check of the room for each value. The last picture's calls are kept:
    /// a run of the same print cut to the same region as one of the last picture takes that cut again, read in order,
    /// where cutting it anew would read its graphic's store, which lies far from all the others.
    class Calls {
    public:
        Calls();
        /// Room for so many more vertices and indices, to be filled before the next `Add`. `firstVertex` is the
        /// index of the first of those vertices in the batch's call.
        struct Room {
            Platform::Vertex* vertices;
            int* indices;
            int firstVertex;
        };
        Room Add(size_t vertices, size_t indices) {
            if (_vertexCount + vertices > _vertices.size() || _indexCount + indices > _indices.size()) {
                Grow(vertices, indices);
            }
            const Room room{_vertices.data() + _vertexCount, _indices.data() + _indexCount,
                            static_cast<int>(_vertexCount - _batchVertex)};
            _vertexCount += vertices;
            _indexCount += indices;
            return room;
        }
        /// Of the batch.
        std::span<const Platform::Vertex> Vertices() const {
            return std::span(_vertices).subspan(_batchVertex, _vertexCount - _batchVertex);
        }
        std::span<const int> Indices() const {
            return std::span(_indices).subspan(_batchIndex, _indexCount - _batchIndex);
        }

    private:
        friend class DrawList;

        /// Where the cut of a run lies in the calls.
        struct Cut {
            std::uint64_t print;
            std::uint64_t region;
            std::uint32_t firstVertex;
            std::uint32_t endVertex;
            std::uint32_t firstIndex;
            std::uint32_t endIndex;
            std::uint32_t batchVertex;
        };

        /// Of a picture that draws again what lies in `regions`.
        void StartPicture(std::span<const Box> regions);
        void StartBatch();
        /// Copies the last picture's cut of the same print to the same region, if it has one.
        bool TakeLastCut(std::uint64_t print, std::uint64_t region);
        static std::uint64_t KeyOf(std::uint64_t print, std::uint64_t region);
        /// Of what was added since `firstVertex` and `firstIndex`.
        void NoteCut(std::uint64_t print, std::uint64_t region, size_t firstVertex, size_t firstIndex);
        void Grow(size_t vertices, size_t indices);

        std::vector<Platform::Vertex> _vertices;
        std::vector<int> _indices;
        size_t _vertexCount = 0;
        size_t _indexCount = 0;
        size_t _batchVertex = 0;
        size_t _batchIndex = 0;
        std::vector<Cut> _cuts;
        std::vector<Platform::Vertex> _lastVertices;
        std::vector<int> _lastIndices;
        std::vector<Cut> _lastCuts;
        /// The last cuts by their keys: a table with open addressing, at most half full.
        std::vector<std::uint32_t> _lastCutsByKey;
        /// Of this picture's regions, which tell their cuts apart.
        std::vector<std::uint64_t> _regionPrints;
    };

    /// Draws the whole list, or only what lies in the regions of `repaint`, in the same draw calls. The textures must
    /// still be alive.
    void Submit(Platform::Renderer& renderer, Calls& calls, const Repaint* repaint = nullptr);

private:
    /// One draw call: a chain of runs.
    struct Batch {
        const Platform::Texture* texture = nullptr;
        Platform::Blend blend = Platform::Blend::Normal;
        Box bounds = Box::Empty();
        /// Of its runs, a coarse sketch of where they lie, which spares most walks along the chain.
        std::uint64_t tiles = 0;
        int first = NoRun;
        int last = NoRun;
    };

    /// Where a run lies in its batch, and how far it draws.
    struct Placed {
        Box box;
        int previous;  ///< In its batch, as is the next.
        int next;
    };

    void AppendRun();
    void StartRun();
    void Append(const Run& run);
    /// Places the runs that draw: all of them, or those that reach a region of `repaint`.
    void PlaceRuns(const Repaint* repaint);
    void Place(int index, const Box& box);
    Batch& BatchFor(const Run& run, const Box& box, std::uint64_t tiles);
    /// Whether any of the batch's runs overlaps the box.
    bool AnyOverlaps(const Batch& batch, const Box& box) const;
    static void Prefetch(const Run& run);
    void AddClipped(const Run& run, const Box& region, Calls& calls) const;
    void AddClippedRectangles(const Run& run, const Box& region, Calls& calls) const;

    ShapeStore _ownStore;
    ShapeStore* _store = &_ownStore;
    std::vector<Run> _runs;
    /// Of the runs, when they are placed.
    std::vector<Placed> _placed;
    std::vector<Batch> _batches;
    std::vector<const Platform::Texture*> _textures;
    /// Of the sketches of where runs lie: an eighth of the window each way.
    glm::vec2 _tileSize{64, 64};

    Run _run;
};

}  // namespace Engine
