/*
 * Gathers shapes into runs of one texture and blend, sorts the runs into batches so that few draw
 * calls are needed, and hands the batches to the renderer, whole or cut to the regions to repaint.
 * A picture goes from Clear through Add, AddRuns and StoreIn to Submit, which closes the open run,
 * places the runs and fills the buffers of Calls. Shapes collect in `_run` until its texture,
 * blend or store changes. A run only points into the store that holds its vertices, so that store
 * must stay unchanged until Submit is done. Calls keeps the last picture's buffers as well, from
 * which cuts that recur are copied.
 */
#include "engine/canvas/drawing/DrawList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/canvas/drawing/DrawKey.h"
#include "engine/core/Prefetch.h"

namespace Engine {
namespace {

constexpr size_t ExpectedRuns = 1024;
constexpr size_t ExpectedBatches = 64;

/// As a painter gives an upright quad: the corners go round from one with the lower colour, and the texture's places
/// and the colours follow the edges.
bool IsRectangle(std::span<const Platform::Vertex> corners) {
    if (corners.size() != 4) return false;
    const Platform::Vertex& a = corners[0];
    const Platform::Vertex& b = corners[1];
    const Platform::Vertex& c = corners[2];
    const Platform::Vertex& d = corners[3];
    // With a at (0, 0) and c at (10, 20), b must be (0, 20) and d (10, 0). AddClippedRectangles
    // relies on this: it reads only a and c and derives the other two corners.
    return a.position.x == b.position.x && c.position.x == d.position.x && a.position.y == d.position.y &&
           b.position.y == c.position.y && a.uv.x == b.uv.x && c.uv.x == d.uv.x && a.uv.y == d.uv.y &&
           b.uv.y == c.uv.y && a.color == d.color && b.color == c.color;
}

// Reads the texture's version at the time of the call, so a run taken again from another list has
// to be printed anew. `run.shapes` must already cover the vertices.
std::uint64_t PrintOf(const DrawList::Run& run) {
    const std::uint64_t texture = run.texture != nullptr ? run.texture->Version() : 0;
    return MixPrint(texture ^ (static_cast<std::uint64_t>(run.blend) << 56U) ^ run.shapes);
}

/// The window in tiles, eight by eight of them, and the plane beyond it wrapped onto them: boxes that overlap share a
/// tile, and so a bit. Most boxes that do not, share none. The tiles of a row are the bits of a byte.
std::uint64_t TilesOf(const DrawList::Box& box, glm::vec2 tileSize) {
    constexpr int Tiles = 8;
    constexpr float Beyond = 1 << 20;  // So that the conversions to whole numbers are defined.
    // A box that nothing has grown is inverted, and so gets no tiles.
    if (!(box.left <= box.right && box.top <= box.bottom)) return 0;
    // The first tile, wrapped, and how many follow it.
    const auto spread = [&](float from, float to, float size) {
        // The remainder of a negative number is negative, hence the second step: tile -1 wraps to
        // -1 + 8 = 7. A box that spans eight tiles or more gets them all, as no more than seven
        // follow the first.
        const int first = static_cast<int>(std::floor(std::clamp(from / size, -Beyond, Beyond)));
        const int last = static_cast<int>(std::floor(std::clamp(to / size, -Beyond, Beyond)));
        return std::pair(((first % Tiles) + Tiles) % Tiles, std::min(last - first, Tiles - 1));
    };
    const auto [firstColumn, moreColumns] = spread(box.left, box.right, tileSize.x);
    const auto [firstRow, moreRows] = spread(box.top, box.bottom, tileSize.y);
    // Columns that run past the eighth come back at the first. From column 6 with three more, the
    // bits are 0x3C0; the part above the byte moves down as 0x3, which gives 0xC3, the columns 6,
    // 7, 0 and 1.
    const std::uint32_t columnsFromFirst = ((2U << moreColumns) - 1) << firstColumn;
    const std::uint64_t columns = (columnsFromFirst | columnsFromFirst >> Tiles) & 0xFFU;
    constexpr std::uint64_t EachRow = 0x0101010101010101ULL;
    // One bit at the start of each row reached, turned round the word so that rows wrap as well:
    // two more rows from row 7 give the rows 7, 0 and 1.
    const std::uint64_t rowStarts = std::rotl(EachRow >> (Tiles * (Tiles - 1 - moreRows)), Tiles * firstRow);
    // Puts the byte of columns into each of those rows. The rows lie eight bits apart, so nothing
    // carries from one into the next.
    return rowStarts * columns;
}

}  // namespace

// Inside out, so that the first Grow takes over the other box entirely, and growing another box by
// this one changes nothing.
DrawList::Box DrawList::Box::Empty() {
    constexpr float Far = std::numeric_limits<float>::max();
    return {Far, Far, -Far, -Far};
}

void DrawList::Box::Grow(const Box& other) {
    if (other.left < left) left = other.left;
    if (other.top < top) top = other.top;
    if (other.right > right) right = other.right;
    if (other.bottom > bottom) bottom = other.bottom;
}

// Boxes that only share an edge do not overlap: one that ends at x = 10 and one that begins there
// may be drawn in either order.
bool DrawList::Box::Overlaps(const Box& other) const {
    return top < other.bottom && other.top < bottom && left < other.right && other.left < right;
}

DrawList::DrawList() {
    _ownStore.vertices.reserve(4 * ExpectedQuads);
    _ownStore.indices.reserve(6 * ExpectedQuads);
    _runs.reserve(ExpectedRuns);
    _placed.reserve(ExpectedRuns);
    _batches.reserve(ExpectedBatches);
    _textures.reserve(ExpectedBatches);
}

void DrawList::Clear(glm::vec2 window) {
    constexpr float Tiles = 8;
    // At least a pixel, because TilesOf divides by it and a window may have no size. A window 1280
    // wide has tiles of 160.
    _tileSize = glm::max(window / Tiles, glm::vec2(1));
    _ownStore.vertices.clear();
    _ownStore.indices.clear();
    _store = &_ownStore;
    _runs.clear();
    _batches.clear();
    _textures.clear();
    _run = {};
}

// Directs the shapes that follow into `store`, which is emptied first, so runs that still point
// into it must not be drawn any more. Null leads back to the list's own store, which keeps its
// contents, since earlier runs of this picture lie there.
void DrawList::StoreIn(ShapeStore* store) {
    // A run's vertices lie in one store, so the open run has to be closed while `_store` is still
    // the old one.
    AppendRun();
    _store = store != nullptr ? store : &_ownStore;
    if (store != nullptr) {
        store->vertices.clear();
        store->indices.clear();
    }
    StartRun();
}

void DrawList::Add(const Platform::Texture* texture, Platform::Blend blend, std::span<const Platform::Vertex> corners) {
    if (texture != _run.texture || blend != _run.blend) {
        EndRun();
        _run.texture = texture;
        _run.blend = blend;
    }
    // A single other shape makes this false for the rest of the run, which then is copied and cut
    // by its indices.
    _run.rectangles = _run.rectangles && IsRectangle(corners);
    std::vector<Platform::Vertex>& vertices = _store->vertices;
    std::vector<int>& indices = _store->indices;
    // Indices count from the run's first vertex, not the store's, so the run can be copied to any
    // place by adding one number.
    const int first = static_cast<int>(vertices.size() - _run.firstVertex);
    const int count = static_cast<int>(corners.size());
    // A fan round the first corner, which fills convex shapes: five corners give the triangles 0 1
    // 2, 0 2 3 and 0 3 4.
    for (int corner = 2; corner < count; ++corner) {
        indices.push_back(first);
        indices.push_back(first + corner - 1);
        indices.push_back(first + corner);
    }
    for (const Platform::Vertex& corner : corners) {
        vertices.push_back(corner);
        _run.box.Grow({corner.position.x, corner.position.y, corner.position.x, corner.position.y});
    }
    // The corners of each shape tell how the run's vertices make triangles.
    constexpr std::uint64_t ShapesApart = 31;
    // The order counts too: starting from 0, a triangle and then a quad give 3 * 31 + 4 = 97, the
    // other way round 127.
    _run.shapes = _run.shapes * ShapesApart + static_cast<std::uint64_t>(count);
}

void DrawList::EndRun() {
    AppendRun();
    StartRun();
}

/// Appends the run, if it has any shapes. Until the next run starts, nothing more may be added.
void DrawList::AppendRun() {
    const std::vector<Platform::Vertex>& vertices = _store->vertices;
    // A run without vertices leaves no trace, so runs may be ended at any time.
    if (vertices.size() != _run.firstVertex) {
        _run.endVertex = static_cast<std::uint32_t>(vertices.size());
        _run.endIndex = static_cast<std::uint32_t>(_store->indices.size());
        _run.store = _store;
        const std::span<const Platform::Vertex> corners(vertices.data() + _run.firstVertex,
                                                        vertices.data() + _run.endVertex);
        // From here on `shapes` is no longer the sum of the corner counts but a print of them and
        // of the vertices. StartRun must follow before the next Add, or the run would be appended
        // twice.
        _run.shapes = FoldPrint(MixPrint(_run.shapes), std::as_bytes(corners));
        _run.print = PrintOf(_run);
        Append(_run);
    }
}

/// At the end of the list, with the texture and the blend of the last.
void DrawList::StartRun() {
    _run = {.store = _store,
            .texture = _run.texture,
            .firstVertex = static_cast<std::uint32_t>(_store->vertices.size()),
            .firstIndex = static_cast<std::uint32_t>(_store->indices.size()),
            .blend = _run.blend};
}

// Whether the runs can be taken again by AddRuns: they exist in the other list, and all of them
// point into `store`. The bound comes first because the subspan is undefined beyond the end.
bool DrawList::LieIn(const DrawList& other, size_t first, size_t count, const ShapeStore& store) {
    return first + count <= other._runs.size() &&
           std::ranges::all_of(std::span(other._runs).subspan(first, count),
                               [&](const Run& run) { return run.store == &store; });
}

// Takes over the records of the runs, while their vertices stay where they are. The range must
// exist in the other list, as LieIn checks.
void DrawList::AddRuns(const DrawList& other, size_t first, size_t count) {
    AppendRun();
    for (size_t index = first; index < first + count; ++index) {
        Run run = other._runs[index];
        // The run's place in the other list, by which a comparison of the two lists can pair them.
        run.takenFrom = static_cast<int>(index);
        run.print = PrintOf(run);
        Append(run);
    }
    StartRun();
}

// Compares the shapes and not the prints, so a texture that has only a new version still counts as
// the same. Ranges of different lengths are never the same.
bool DrawList::SameRuns(size_t first, size_t count, const DrawList& other, size_t otherFirst, size_t otherCount) const {
    const auto same = [](const Run& run, const Run& otherRun) {
        return run.texture == otherRun.texture && run.blend == otherRun.blend && run.shapes == otherRun.shapes;
    };
    return std::ranges::equal(std::span(_runs).subspan(first, count),
                              std::span(other._runs).subspan(otherFirst, otherCount), same);
}

void DrawList::Append(const Run& run) {
    _runs.push_back(run);
    // Runs of one texture mostly follow each other, and a picture has few textures.
    if (_runs.size() > 1 && _runs[_runs.size() - 2].texture == run.texture) return;
    if (std::ranges::find(_textures, run.texture) == _textures.end()) _textures.push_back(run.texture);
}

// Sorts the runs into batches in list order, which the chains and BatchFor depend on. With a
// repaint, a run counts only with the part of its box that lies in the regions it reaches, so it
// blocks fewer others.
void DrawList::PlaceRuns(const Repaint* repaint) {
    _batches.clear();
    _placed.resize(_runs.size());
    for (size_t index = 0; index < _runs.size(); ++index) {
        const Box& whole = _runs[index].box;
        if (repaint == nullptr) {
            Place(static_cast<int>(index), whole);
            continue;
        }
        Box reached = Box::Empty();
        // The entries of all runs lie in one array: with `firstReached` 0, 2, 2, 3, run 0 has
        // entries 0 and 1, run 1 has none and run 2 has entry 2.
        for (std::uint32_t entry = repaint->firstReached[index]; entry < repaint->firstReached[index + 1]; ++entry) {
            const Box& region = repaint->regions[repaint->reached[entry]];
            if (!whole.Overlaps(region)) continue;
            reached.Grow({std::max(whole.left, region.left), std::max(whole.top, region.top),
                          std::min(whole.right, region.right), std::min(whole.bottom, region.bottom)});
        }
        // A run that is left out keeps a stale entry in `_placed`, which does no harm because no
        // chain leads to it.
        if (reached.left < reached.right) Place(static_cast<int>(index), reached);
    }
}

void DrawList::Place(int index, const Box& box) {
    const std::uint64_t tiles = TilesOf(box, _tileSize);
    Batch& batch = BatchFor(_runs[index], box, tiles);
    Placed& placed = _placed[index];
    // Hangs the run behind the batch's last: after run 3, run 7 gets 3 as its previous, and 3 gets
    // 7 as its next. In a new batch there is no previous, and the run becomes the first.
    placed = {box, std::exchange(batch.last, index), NoRun};
    (placed.previous == NoRun ? batch.first : _placed[placed.previous].next) = index;
    batch.bounds.Grow(box);
    batch.tiles |= tiles;
}

/// The run goes as far back as it can, which leaves the most room for what will lie on top of it.
DrawList::Batch& DrawList::BatchFor(const Run& run, const Box& box, std::uint64_t tiles) {
    Batch* match = nullptr;
    size_t place = _batches.size();
    // From the top batch down, until one holds something that the run must lie above. With batches
    // A, B and C, a run that matches A but overlaps B stops at B and gets a new batch between B
    // and C; without the overlap it joins A.
    for (; place > 0; --place) {
        Batch& batch = _batches[place - 1];
        // Noted before the overlap is tested, since a run may join the very batch it overlaps: it
        // is drawn after the runs already there.
        if (batch.texture == run.texture && batch.blend == run.blend) match = &batch;
        // Most batches lie elsewhere, which the sketch and the bounds tell without a walk along the chain.
        if ((batch.tiles & tiles) != 0 && batch.bounds.Overlaps(box) && AnyOverlaps(batch, box)) break;
    }
    if (match) return *match;
    // Inserting moves the later batches, but the chains hold run numbers and not addresses, so
    // they stay intact.
    return *_batches.insert(_batches.begin() + static_cast<std::ptrdiff_t>(place), {run.texture, run.blend});
}

bool DrawList::AnyOverlaps(const Batch& batch, const Box& box) const {
    for (int index = batch.last; index != NoRun; index = _placed[index].previous) {
        if (_placed[index].box.Overlaps(box)) return true;
    }
    return false;
}

/// Asks for the first vertices of a run ahead of cutting them: they lie in a graphic's store, which no one has read
/// since the graphic drew into it, often pictures ago.
void DrawList::Prefetch(const Run& run) {
    constexpr size_t MostBytes = 16 * CacheLine;
    const size_t bytes = (run.endVertex - run.firstVertex) * sizeof(Platform::Vertex);
    PrefetchBytes(run.store->vertices.data() + run.firstVertex, std::min(bytes, MostBytes));
}

namespace {

// Marks a free slot in the table of the last cuts.
constexpr std::uint32_t NoCut = std::numeric_limits<std::uint32_t>::max();

}  // namespace

DrawList::Calls::Calls() {
    _regionPrints.reserve(Repaint::MostRegions);
    _cuts.reserve(ExpectedRuns);
    _lastCuts.reserve(ExpectedRuns);
    _lastCutsByKey.reserve(2 * ExpectedRuns);
}

// Makes the picture just drawn the last one and starts an empty one. The buffers trade places and
// keep their size; the counts tell how much of them is in use. A cut can be found only in the
// picture after the one that noted it, so a picture drawn whole, which notes none, leaves nothing
// to take.
void DrawList::Calls::StartPicture(std::span<const Box> regions) {
    _regionPrints.clear();
    // Regions are known by their coordinates, because the same region may have another number in
    // the next picture.
    for (const Box& region : regions) _regionPrints.push_back(FoldPrint(0, std::as_bytes(std::span(&region, 1))));
    std::swap(_vertices, _lastVertices);
    std::swap(_indices, _lastIndices);
    std::swap(_cuts, _lastCuts);
    _cuts.clear();
    _vertexCount = _indexCount = _batchVertex = _batchIndex = 0;

    // As small as it may be, so that a picture fills no more of it than its cuts need.
    constexpr size_t FewestSlots = 64;
    // A power of two, so that a mask can replace the remainder, and at most half full, so that
    // each search meets a free slot: 100 cuts get 256 slots.
    _lastCutsByKey.assign(std::max(FewestSlots, std::bit_ceil(2 * _lastCuts.size())), NoCut);
    const size_t mask = _lastCutsByKey.size() - 1;
    for (size_t index = 0; index < _lastCuts.size(); ++index) {
        size_t slot = KeyOf(_lastCuts[index].print, _lastCuts[index].region) & mask;
        while (_lastCutsByKey[slot] != NoCut) slot = (slot + 1) & mask;
        _lastCutsByKey[slot] = static_cast<std::uint32_t>(index);
    }
}

// The turn tells the two values apart; without it, swapping them would give the same key.
std::uint64_t DrawList::Calls::KeyOf(std::uint64_t print, std::uint64_t region) {
    return MixPrint(print ^ std::rotl(region, 1));
}

void DrawList::Calls::StartBatch() {
    _batchVertex = _vertexCount;
    _batchIndex = _indexCount;
}

// Copies what the last picture had for this run and region, if it had it, and notes it for the
// next picture. Equal prints are taken to mean equal contents.
bool DrawList::Calls::TakeLastCut(std::uint64_t print, std::uint64_t region) {
    const size_t mask = _lastCutsByKey.size() - 1;
    for (size_t slot = KeyOf(print, region) & mask; _lastCutsByKey[slot] != NoCut; slot = (slot + 1) & mask) {
        const Cut& cut = _lastCuts[_lastCutsByKey[slot]];
        // Different pairs can meet in one slot or follow each other there, so both values are
        // compared.
        if (cut.print != print || cut.region != region) continue;
        const size_t firstVertex = _vertexCount;
        const size_t firstIndex = _indexCount;
        // Adding may move the current buffers, but the source lies in the last picture's, which
        // stay put.
        const Room room = Add(cut.endVertex - cut.firstVertex, cut.endIndex - cut.firstIndex);
        std::copy(_lastVertices.begin() + cut.firstVertex, _lastVertices.begin() + cut.endVertex, room.vertices);
        // Indices count from the first vertex of their batch. A cut at vertex 120 of a batch that
        // began at 100 had indices from 20; if its room now starts at 5, the shift is 5 - 20 =
        // -15.
        const int shift = room.firstVertex - static_cast<int>(cut.firstVertex - cut.batchVertex);
        std::transform(_lastIndices.begin() + cut.firstIndex, _lastIndices.begin() + cut.endIndex, room.indices,
                       [shift](int index) { return index + shift; });
        NoteCut(print, region, firstVertex, firstIndex);
        return true;
    }
    return false;
}

// To be called right after the cut was added and within the same batch, since the ends and the
// batch's start are read from the current counts. An empty cut is noted as well, which spares the
// next picture from trying it again.
void DrawList::Calls::NoteCut(std::uint64_t print, std::uint64_t region, size_t firstVertex, size_t firstIndex) {
    _cuts.push_back({print, region, static_cast<std::uint32_t>(firstVertex), static_cast<std::uint32_t>(_vertexCount),
                     static_cast<std::uint32_t>(firstIndex), static_cast<std::uint32_t>(_indexCount),
                     static_cast<std::uint32_t>(_batchVertex)});
}

/// To at least twice the room, so that it seldom grows.
void DrawList::Calls::Grow(size_t vertices, size_t indices) {
    const auto makeRoom = [](auto& values, size_t needed) {
        if (needed > values.size()) values.resize(std::max(2 * values.size(), needed));
    };
    // Resizing can move the buffers, so pointers from an earlier Room must not be used after this.
    makeRoom(_vertices, _vertexCount + vertices);
    makeRoom(_indices, _indexCount + indices);
}

void DrawList::Submit(Platform::Renderer& renderer, Calls& calls, const Repaint* repaint) {
    EndRun();
    PlaceRuns(repaint);
    // Has to come before the first batch, as it resets the counts and prints the regions that the
    // loop looks up.
    calls.StartPicture(repaint != nullptr ? repaint->regions : std::span<const Box>());
    for (const Batch& batch : _batches) {
        calls.StartBatch();
        for (int index = batch.first; index != NoRun; index = _placed[index].next) {
            const Run& run = _runs[index];
            if (repaint == nullptr) {
                // The next run's vertices can be on their way while this one is copied.
                if (_placed[index].next != NoRun) Prefetch(_runs[_placed[index].next]);
                // With its own box as the region, a run is held entirely and so is copied without
                // cutting.
                AddClipped(run, run.box, calls);
                continue;
            }
            const std::uint32_t end = repaint->firstReached[index + 1];
            for (std::uint32_t entry = repaint->firstReached[index]; entry < end; ++entry) {
                const std::uint16_t region = repaint->reached[entry];
                const std::uint64_t regionPrint = calls._regionPrints[region];
                // The print covers vertices, texture version and blend, so an equal print and
                // region mean the same triangles.
                if (calls.TakeLastCut(run.print, regionPrint)) continue;
                const size_t firstVertex = calls._vertexCount;
                const size_t firstIndex = calls._indexCount;
                AddClipped(run, repaint->regions[region], calls);
                calls.NoteCut(run.print, regionPrint, firstVertex, firstIndex);
            }
        }
        // If clipping left nothing of the batch, there is no call.
        if (!calls.Indices().empty()) renderer.Draw(batch.texture, calls.Vertices(), calls.Indices(), batch.blend);
    }
}

namespace {

/// Not negative, so adding a half rounds, and spares the library's call.
std::uint8_t ChannelBetween(std::uint8_t from, std::uint8_t to, float share) {
    // From 100 to 200 at a share of 0.25 this is 125; from 0 to 255 at a half it is 127.5, which
    // becomes 128.
    const float between = static_cast<float>(from) + (static_cast<float>(to) - from) * share;
    return static_cast<std::uint8_t>(between + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

Platform::Rgba ColorBetween(const Platform::Rgba& from, const Platform::Rgba& to, float share) {
    return {ChannelBetween(from.r, to.r, share), ChannelBetween(from.g, to.g, share),
            ChannelBetween(from.b, to.b, share), ChannelBetween(from.a, to.a, share)};
}

/// The fan of corners that is left of a triangle within a region, with the colours and places in the texture in
/// between. Each edge of the region adds one corner at most.
class ClippedTriangle {
public:
    ClippedTriangle(const Platform::Vertex& a, const Platform::Vertex& b, const Platform::Vertex& c) {
        _corners[0][0] = a;
        _corners[0][1] = b;
        _corners[0][2] = c;
    }

    /// `box` bounds the triangle.
    std::span<const Platform::Vertex> Within(const DrawList::Box& region, const DrawList::Box& box) {
        if (box.left < region.left) Cut(0, region.left, 1);
        if (box.right > region.right) Cut(0, region.right, -1);
        if (box.top < region.top) Cut(1, region.top, 1);
        if (box.bottom > region.bottom) Cut(1, region.bottom, -1);
        return std::span(_corners[_current]).first(_count);
    }

private:
    static Platform::Vertex Between(const Platform::Vertex& from, const Platform::Vertex& to, float share) {
        return {from.position + (to.position - from.position) * share, ColorBetween(from.color, to.color, share),
                from.uv + (to.uv - from.uv) * share};
    }

    /// Keeps the part where the coordinate on `axis` is at or beyond `limit`, on the side that `side` points to.
    void Cut(int axis, float limit, float side) {
        const std::array<Platform::Vertex, 7>& corners = _corners[_current];
        std::array<Platform::Vertex, 7>& kept = _corners[1 - _current];
        size_t count = 0;
        for (size_t i = 0; i < _count; ++i) {
            const Platform::Vertex& from = corners[i];
            const Platform::Vertex& to = corners[i + 1 < _count ? i + 1 : 0];
            // Positive inside, negative outside, 0 on the limit. For the corners (0, 0), (10, 0),
            // (10, 10) and a left limit of 5, the depths are -5, 5 and 5; two edges cross halfway,
            // which leaves (5, 0), (10, 0), (10, 10) and (5, 5).
            const float fromDepth = (from.position[axis] - limit) * side;
            const float toDepth = (to.position[axis] - limit) * side;
            if (fromDepth >= 0) kept[count++] = from;
            // Both ends lie on one side, or one lies on the limit and is itself the corner there,
            // so no new one is needed.
            if (fromDepth * toDepth >= 0) continue;
            // From the same end whichever way the edge is walked, so that the triangles that share it meet exactly.
            if (std::tie(from.position.x, from.position.y) < std::tie(to.position.x, to.position.y)) {
                kept[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
            } else {
                kept[count++] = Between(to, from, toDepth / (toDepth - fromDepth));
            }
        }
        _current = 1 - _current;
        _count = count;
    }

    // Three corners and one more for each of four sides make seven. The two arrays take turns as
    // the source and the result of a cut.
    std::array<std::array<Platform::Vertex, 7>, 2> _corners;
    int _current = 0;
    size_t _count = 3;
};

/// The two triangles of a quad whose corners go round from `first`, as a rectangle run's always do: so their indices
/// need not be read.
void AddQuadIndices(int* indices, int first) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) *indices++ = first + corner;
}

// Equal edges count as held, unlike in Overlaps; a region equal to the box relies on that.
bool Holds(const DrawList::Box& outer, const DrawList::Box& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

// Adds the part of the run within the region, by the cheapest way that fits: a plain copy when the
// region holds it all, upright quads by their corners, and anything else triangle by triangle.
void DrawList::AddClipped(const Run& run, const Box& region, Calls& calls) const {
    if (!run.box.Overlaps(region)) return;
    const std::vector<Platform::Vertex>& vertices = run.store->vertices;
    const std::vector<int>& indices = run.store->indices;
    if (Holds(region, run.box)) {
        const size_t count = run.endVertex - run.firstVertex;
        const Calls::Room room = calls.Add(count, run.endIndex - run.firstIndex);
        std::copy_n(vertices.data() + run.firstVertex, count, room.vertices);
        if (run.rectangles) {
            for (size_t first = 0; first < count; first += 4) {
                // Four vertices go with six indices: the quad at vertex 8 has its indices from 8 /
                // 4 * 6 = 12.
                AddQuadIndices(room.indices + first / 4 * 6, room.firstVertex + static_cast<int>(first));
            }
        } else {
            std::transform(indices.data() + run.firstIndex, indices.data() + run.endIndex, room.indices,
                           [&](int index) { return room.firstVertex + index; });
        }
        return;
    }
    if (run.rectangles) return AddClippedRectangles(run, region, calls);
    const Platform::Vertex* corners = vertices.data() + run.firstVertex;
    for (size_t i = run.firstIndex; i + 3 <= run.endIndex; i += 3) {
        const Platform::Vertex& a = corners[indices[i]];
        const Platform::Vertex& b = corners[indices[i + 1]];
        const Platform::Vertex& c = corners[indices[i + 2]];
        const Box box{
            std::min({a.position.x, b.position.x, c.position.x}), std::min({a.position.y, b.position.y, c.position.y}),
            std::max({a.position.x, b.position.x, c.position.x}), std::max({a.position.y, b.position.y, c.position.y})};
        if (!box.Overlaps(region)) continue;
        const std::array whole{a, b, c};
        ClippedTriangle triangle(a, b, c);
        // The fan only points into `whole` or `triangle`, so both must live until it is copied.
        const std::span<const Platform::Vertex> fan = Holds(region, box) ? whole : triangle.Within(region, box);
        if (fan.size() < 3) continue;
        // A fan of five corners makes three triangles, and so nine indices.
        const Calls::Room room = calls.Add(fan.size(), 3 * (fan.size() - 2));
        std::ranges::copy(fan, room.vertices);
        int* index = room.indices;
        for (int corner = 2; corner < static_cast<int>(fan.size()); ++corner) {
            *index++ = room.firstVertex;
            *index++ = room.firstVertex + corner - 1;
            *index++ = room.firstVertex + corner;
        }
    }
}

void DrawList::AddClippedRectangles(const Run& run, const Box& region, Calls& calls) const {
    const std::vector<Platform::Vertex>& vertices = run.store->vertices;
    for (size_t first = run.firstVertex; first + 4 <= run.endVertex; first += 4) {
        const Platform::Vertex& a = vertices[first];
        const Platform::Vertex& c = vertices[first + 2];
        // The corners may go round from any side, so the edges have to be sorted before they are
        // compared with the region.
        const auto [left, right] = std::minmax(a.position.x, c.position.x);
        const auto [top, bottom] = std::minmax(a.position.y, c.position.y);
        const float clippedLeft = std::max(left, region.left);
        const float clippedRight = std::min(right, region.right);
        const float clippedTop = std::max(top, region.top);
        const float clippedBottom = std::min(bottom, region.bottom);
        if (!(clippedLeft < clippedRight && clippedTop < clippedBottom)) continue;

        const Calls::Room room = calls.Add(4, 6);
        AddQuadIndices(room.indices, room.firstVertex);
        // An untouched quad is copied as it is, without any rounding.
        if (clippedLeft == left && clippedRight == right && clippedTop == top && clippedBottom == bottom) {
            std::copy_n(&vertices[first], 4, room.vertices);
            continue;
        }
        // Each coordinate keeps its side, so that a mirrored quad stays mirrored.
        const float x0 = std::clamp(a.position.x, clippedLeft, clippedRight);
        const float x1 = std::clamp(c.position.x, clippedLeft, clippedRight);
        const float y0 = std::clamp(a.position.y, clippedTop, clippedBottom);
        const float y1 = std::clamp(c.position.y, clippedTop, clippedBottom);
        const auto along = [](float from, float to, float at) { return to == from ? 0 : (at - from) / (to - from); };
        // For x from 0 to 100 and u from 0 to 1, a region that begins at 25 gives u0 = 0.25.
        // Mirrored, from 100 to 0, the end at 25 has the share (25 - 100) / (0 - 100) = 0.75.
        const float u0 = Lerp(a.uv.x, c.uv.x, along(a.position.x, c.position.x, x0));
        const float u1 = Lerp(a.uv.x, c.uv.x, along(a.position.x, c.position.x, x1));
        const float shareAt0 = along(a.position.y, c.position.y, y0);
        const float shareAt1 = along(a.position.y, c.position.y, y1);
        const float v0 = Lerp(a.uv.y, c.uv.y, shareAt0);
        const float v1 = Lerp(a.uv.y, c.uv.y, shareAt1);
        // In a rectangle run colours differ only from top to bottom, so the shares along y are
        // enough.
        const bool graded = a.color != c.color;
        const Platform::Rgba color0 = graded ? ColorBetween(a.color, c.color, shareAt0) : a.color;
        const Platform::Rgba color1 = graded ? ColorBetween(a.color, c.color, shareAt1) : a.color;
        // In the order a, b, c, d that IsRectangle asks for, which the indices from AddQuadIndices
        // count on.
        room.vertices[0] = {{x0, y0}, color0, {u0, v0}};
        room.vertices[1] = {{x0, y1}, color1, {u0, v1}};
        room.vertices[2] = {{x1, y1}, color1, {u1, v1}};
        room.vertices[3] = {{x1, y0}, color0, {u1, v0}};
    }
}

}  // namespace Engine
