/*
 * Turns a graphic's shapes into coloured, textured corners in window pixels and hands them to the
 * draw list. Upright quads are cut to the clip one axis at a time, while turned quads and
 * triangles are cut as polygons; both paths then shade what is left and map it into the texture.
 * Placement, clip and blend are state that applies to the shapes added after it is set. A graphic
 * that may be kept asks first, since the answer decides whether its last runs are used again or
 * its store is emptied for new ones.
 */
#include "engine/canvas/drawing/Painter.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/canvas/drawing/DrawList.h"
#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/canvas/sprites/GreySprites.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr double GreyPulseSeconds = 1.6;
// With this depth the light swings between 1 and 0.75.
constexpr float GreyPulseDepth = 0.25F;

/// A convex shape of up to four corners, and the one more that each edge of the clip can add.
struct Polygon {
    std::array<Vec2, 8> corners{};
    size_t count = 0;

    void Add(Vec2 corner) {
        // A ninth corner is dropped rather than written past the array.
        if (count < corners.size()) corners[count++] = corner;
    }

    /// The part where the coordinate on `axis` is above `limit` (`side` 1) or below it (`side` -1).
    Polygon Cut(int axis, float limit, float side) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i];
            const Vec2 to = corners[(i + 1) % count];
            const float fromDepth = (from[axis] - limit) * side;
            const float toDepth = (to[axis] - limit) * side;
            if (fromDepth >= 0) kept.Add(from);
            // Depths of opposite sign mean that the edge crosses the limit: from 3 to -1 it does
            // so at 3 / 4 of the way. A corner exactly on the limit has depth 0, so it is kept
            // once and adds no crossing.
            if (fromDepth * toDepth < 0) kept.Add(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    Polygon Within(const Rect& clip) const {
        return Cut(0, clip.Min().x, 1).Cut(0, clip.Max().x, -1).Cut(1, clip.Min().y, 1).Cut(1, clip.Max().y, -1);
    }
};

/// One axis of an upright quad: where it lies in the window, and the shares of the whole quad that those ends are.
struct Span {
    float from;
    float to;
    float fromShare = 0;
    float toShare = 1;

    /// False when nothing is left.
    bool Clip(float min, float max) {
        const float clippedFrom = from < min ? min : (from > max ? max : from);
        const float clippedTo = to < min ? min : (to > max ? max : to);
        // Both ends land on the same value when the span lies wholly outside or has no length, so
        // the divisions below never see a zero length.
        if (clippedFrom == clippedTo) return false;
        // Shares are measured on the span as it was, so `from` and `to` change only afterwards.
        // Cutting 10..30 to 15..25 gives 0.25 and 0.75, and so does the mirrored 30..10.
        if (clippedFrom != from) fromShare = (clippedFrom - from) / (to - from);
        if (clippedTo != to) toShare = (clippedTo - from) / (to - from);
        from = clippedFrom;
        to = clippedTo;
        return true;
    }
};

// Rounding must not push a coordinate out of the texture: the renderer refuses the whole call for that.
float TextureU(const Rect& uv, float share) {
    return Clamp01(uv.position.x + uv.size.x * share);
}

float TextureV(const Rect& uv, float share) {
    // Shapes have y up but the texture's v runs down: for a region from 0.25 to 0.75, share 0, the
    // bottom, gives 0.75.
    return Clamp01(uv.position.y + uv.size.y * (1 - share));
}

/// Every vertex takes four of these, and the library's rounding is a call: adding a half rounds as well for a value
/// that cannot be negative.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

Color MaterialTint(const Material& material) {
    if (material.kind != Material::Kind::AnimatedGrey) return Color::White();
    // Read once, as the painter is made, so all its shapes pulse with the same light.
    const auto wave = static_cast<float>(std::cos(Time::RealNow() * 2 * std::numbers::pi / GreyPulseSeconds));
    const float light = 1 - GreyPulseDepth * (1 - wave) / 2;
    return {light, light, light, 1};
}

}  // namespace

// The material is held by reference and must outlive the painter.
Painter::Painter(DrawList& list, const CanvasState& state, const Material& material, const Color& tint,
                 const LastPicture& last)
    : _list(list),
      _last(last),
      _material(material),
      _rect(state.rect),
      _clip(state.clip),
      _tint(tint.WithAlpha(tint.a * state.alpha) * MaterialTint(material)) {
    SetToWindow(state.toWindow);
    if (material.kind == Material::Kind::AnimatedGrey) DrawEveryPicture();
}

void Painter::SetToWindow(const Affine& toWindow) {
    _toWindow = toWindow;
    // Scaling and mirroring keep a quad upright; any turn or skew, even a quarter turn, takes the
    // polygon path.
    _upright = toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0;
}

TextureRegion Painter::Resolve(Sprite sprite) const {
    if (!sprite) return {};
    if (_material.IsGrey()) return GreySprites::Instance().RegionOf(sprite.Entry());
    return AtlasPages::Instance().RegionOf(sprite.Entry());
}

bool Painter::KeepsLast(DrawKey& key) {
    const Material& material = _material;
    // Placement, clip and blend enter the key as they stand now; changes made after this call are
    // not in it.
    key.Add(_rect).Add(_clip).Add(_toWindow).Add(_tint).Add(_blend);
    key.Add(material.kind).Add(material.firstColor).Add(material.secondColor);
    key.Add(material.stripes ? &material.stripes.Entry() : nullptr).Add(material.stripeSpeed);
    key.Add(material.stripeInsets.left).Add(material.stripeInsets.top);
    key.Add(material.stripeInsets.right).Add(material.stripeInsets.bottom);
    key.Add(material.outlineColor).Add(material.outlineWidth);
    _key = key.Print();

    const KeptShapes& kept = _last.kept;
    // Only runs in the graphic's own store are taken again. They are still as they were: a store is written only when
    // its graphic draws afresh.
    _matchedLast = _last.list != nullptr && _last.store != nullptr && kept.picture != 0 &&
                   kept.picture == _last.number && kept.key == *_key &&
                   DrawList::LieIn(*_last.list, kept.firstRun, kept.runs, *_last.store);
    if (_matchedLast && !_last.checking) {
        _list.AddRuns(*_last.list, kept.firstRun, kept.runs);
        return true;
    }
    // This empties the store, so it must come after the runs in it have been turned down.
    if (_last.store != nullptr) _list.StoreIn(_last.store);
    return false;
}

void Painter::AddQuad(const TextureRegion& region, const Rect& rect, const Color& color) {
    // Written as a negated test so that a NaN size is refused too.
    if (!(rect.size.x > 0 && rect.size.y > 0)) return;
    if (_upright) return AddUpright(region, rect, color);
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    AddPolygon(region, rect, std::array{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, color);
}

void Painter::AddQuadPart(const TextureRegion& region, const Rect& rect, const Rect& shown, const Color& color) {
    const Rect part = rect.Intersection(shown);
    if (!(part.size.x > 0 && part.size.y > 0)) return;
    // The region is cut by the same shares as the quad: showing 15..25 of 10..30 takes the part
    // that starts at 0.25 and is 0.5 long.
    AddQuad(region.Part({(part.position - rect.position) / rect.size, part.size / rect.size}), part, color);
}

void Painter::AddTriangle(const TextureRegion& region, const Rect& rect, std::span<const Vec2, 3> points,
                          const Color& color) {
    if (rect.size.x > 0 && rect.size.y > 0) AddPolygon(region, rect, points, color);
}

void Painter::AddTiles(const TextureRegion& region, const Rect& tile, const Rect& area, const Color& color) {
    // Only tiles that the clip can show are visited; under a turned placement these are the clip's
    // bounds, so some may still fall outside and are cut later.
    const Rect shown = area.Intersection(_toWindow.Inverse().Bounds(_clip));
    // The least tile size of 1 bounds the number of quads by the size of `shown`.
    if (!(tile.size.x >= 1 && tile.size.y >= 1 && shown.size.x > 0 && shown.size.y > 0)) return;
    const Vec2 first = (shown.Min() - tile.position) / tile.size;
    const Vec2 end = (shown.Max() - tile.position) / tile.size;
    // Counting from the tile's own position keeps the pattern still while the clip moves. With
    // tiles of 64 from 0, showing 100..200 visits 1, 2 and 3.
    for (float row = std::floor(first.y); row < end.y; ++row) {
        for (float column = std::floor(first.x); column < end.x; ++column) {
            AddQuadPart(region, {tile.position + Vec2(column, row) * tile.size, tile.size}, area, color);
        }
    }
}

Platform::Rgba Painter::Shade(const Color& color, float y) const {
    Color shade = color * _tint;
    if (_material.kind == Material::Kind::TwoColor) {
        // Measured on the object's rectangle, not on the quad, so a graphic made of several quads
        // has one continuous gradient.
        const float height = Clamp01((y - _rect.position.y) / _rect.size.y);
        shade = shade * Lerp(_material.secondColor, _material.firstColor, height);
    } else if (_material.IsGrey()) {
        shade.r = shade.g = shade.b = GreySprites::Brightness(shade.r, shade.g, shade.b);
    }
    const float alpha = Clamp01(shade.a);
    // Colours leave premultiplied: full red at alpha 0.5 becomes 128 in both red and alpha.
    return {ToByte(shade.r * alpha), ToByte(shade.g * alpha), ToByte(shade.b * alpha), ToByte(alpha)};
}

void Painter::AddUpright(const TextureRegion& region, const Rect& rect, const Color& color) {
    const float left = _toWindow.origin.x + _toWindow.xAxis.x * rect.position.x;
    const float bottom = _toWindow.origin.y + _toWindow.yAxis.y * rect.position.y;
    Span x{left, left + _toWindow.xAxis.x * rect.size.x};
    Span y{bottom, bottom + _toWindow.yAxis.y * rect.size.y};
    if (!x.Clip(_clip.position.x, _clip.position.x + _clip.size.x)) return;
    if (!y.Clip(_clip.position.y, _clip.position.y + _clip.size.y)) return;

    // Shaded at the ends that are left after the cut, so clipping does not shift the gradient:
    // with the lowest quarter of 0..100 gone, `lower` is the shade at 25.
    const Platform::Rgba lower = Shade(color, rect.position.y + rect.size.y * y.fromShare);
    const bool graded = _material.kind == Material::Kind::TwoColor;
    const Platform::Rgba upper = graded ? Shade(color, rect.position.y + rect.size.y * y.toShare) : lower;
    const float u0 = TextureU(region.uv, x.fromShare);
    const float u1 = TextureU(region.uv, x.toShare);
    const float v0 = TextureV(region.uv, y.fromShare);
    const float v1 = TextureV(region.uv, y.toShare);
    const Platform::Vertex corners[] = {{{x.from, y.from}, lower, {u0, v0}},
                                        {{x.from, y.to}, upper, {u0, v1}},
                                        {{x.to, y.to}, upper, {u1, v1}},
                                        {{x.to, y.from}, lower, {u1, v0}}};
    _list.Add(region.texture, _blend, corners);
}

void Painter::AddPolygon(const TextureRegion& region, const Rect& rect, std::span<const Vec2> points,
                         const Color& color) {
    Polygon shape;
    bool inside = true;
    for (const Vec2 point : points) {
        const Vec2 corner = _toWindow.Point(point);
        inside = inside && _clip.Contains(corner);
        shape.Add(corner);
    }
    // Skipped when all corners lie in the clip, which also keeps `points` and the corners in step,
    // index by index.
    if (!inside) shape = shape.Within(_clip);
    if (shape.count < 3) return;

    const Affine toLocal = _toWindow.Inverse();
    std::array<Platform::Vertex, std::tuple_size_v<decltype(shape.corners)>> corners;
    for (size_t i = 0; i < shape.count; ++i) {
        // Cutting makes corners that have no given point, so their places are carried back through
        // the inverse to find their share and shade.
        const Vec2 local = inside ? points[i] : toLocal.Point(shape.corners[i]);
        const Vec2 share = (local - rect.position) / rect.size;
        const Vec2 uv(TextureU(region.uv, share.x), TextureV(region.uv, share.y));
        corners[i] = {shape.corners[i], Shade(color, local.y), uv};
    }
    _list.Add(region.texture, _blend, std::span(corners).first(shape.count));
}

}  // namespace Engine
