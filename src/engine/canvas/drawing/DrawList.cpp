#include "engine/canvas/drawing/DrawList.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// Room for a busy screen, so that a burst of effects does not make the lists grow.
constexpr size_t ExpectedQuads = 4096;
constexpr size_t ExpectedRuns = 1024;
constexpr size_t ExpectedBatches = 64;

}  // namespace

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

bool DrawList::Box::Overlaps(const Box& other) const {
    return top < other.bottom && other.top < bottom && left < other.right && other.left < right;
}

DrawList::DrawList() {
    _vertices.reserve(4 * ExpectedQuads);
    _callVertices.reserve(4 * ExpectedQuads);
    _indices.reserve(6 * ExpectedQuads);
    _callIndices.reserve(6 * ExpectedQuads);
    _runs.reserve(ExpectedRuns);
    _batches.reserve(ExpectedBatches);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _batches.clear();
    _run = {};
}

void DrawList::Add(const Platform::Texture* texture, Platform::Blend blend, std::span<const Platform::Vertex> corners) {
    if (texture != _texture || blend != _blend) {
        EndRun();
        _texture = texture;
        _blend = blend;
    }
    const int first = static_cast<int>(_vertices.size() - _run.firstVertex);
    const int count = static_cast<int>(corners.size());
    for (int corner = 2; corner < count; ++corner) {
        _indices.push_back(first);
        _indices.push_back(first + corner - 1);
        _indices.push_back(first + corner);
    }
    for (const Platform::Vertex& corner : corners) {
        _vertices.push_back(corner);
        _run.box.Grow({corner.position.x, corner.position.y, corner.position.x, corner.position.y});
    }
}

void DrawList::EndRun() {
    if (_vertices.size() == _run.firstVertex) return;
    _run.endVertex = _vertices.size();
    _run.endIndex = _indices.size();

    Batch& batch = BatchForRun();
    const int index = static_cast<int>(_runs.size());
    _run.previous = std::exchange(batch.last, index);
    (_run.previous == NoRun ? batch.first : _runs[_run.previous].next) = index;
    batch.bounds.Grow(_run.box);

    _runs.push_back(_run);
    _run = {.firstVertex = _vertices.size(), .firstIndex = _indices.size()};
}

/// The run goes as far back as it can, which leaves the most room for what will lie on top of it.
DrawList::Batch& DrawList::BatchForRun() {
    Batch* match = nullptr;
    size_t place = _batches.size();
    for (; place > 0; --place) {
        Batch& batch = _batches[place - 1];
        if (batch.texture == _texture && batch.blend == _blend) match = &batch;
        if (Overlaps(batch, _run.box)) break;
    }
    if (match) return *match;
    return *_batches.insert(_batches.begin() + static_cast<std::ptrdiff_t>(place), {_texture, _blend});
}

bool DrawList::Overlaps(const Batch& batch, const Box& box) const {
    if (!batch.bounds.Overlaps(box)) return false;
    for (int index = batch.last; index != NoRun;) {
        const Run& run = _runs[index];
        if (run.box.Overlaps(box)) return true;
        index = run.previous;
    }
    return false;
}

void DrawList::Submit(Platform::Renderer& renderer) {
    EndRun();
    for (const Batch& batch : _batches) {
        _callVertices.clear();
        _callIndices.clear();
        for (int index = batch.first; index != NoRun; index = _runs[index].next) {
            const Run& run = _runs[index];
            const int base = static_cast<int>(_callVertices.size());
            _callVertices.insert(_callVertices.end(), _vertices.data() + run.firstVertex,
                                 _vertices.data() + run.endVertex);
            for (size_t i = run.firstIndex; i < run.endIndex; ++i) _callIndices.push_back(base + _indices[i]);
        }
        renderer.Draw(batch.texture, _callVertices, _callIndices, batch.blend);
    }
}

}  // namespace Engine
