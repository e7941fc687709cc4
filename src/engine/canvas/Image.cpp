/*
 * Draws a sprite or a plain colour as a quad, tiles, nine slices or a sector, depending on type,
 * fill and borders. `Draw` first fits the shape into the object's rectangle, then asks the painter
 * to keep the last shapes if nothing in the key has changed, and only otherwise draws afresh.
 * Straight fills are expressed as a smaller `shown` rectangle that cuts the drawing, while round
 * ones get their own triangles. Moving stripes go on top and rule out keeping shapes.
 */
#include "engine/canvas/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Image> registered;

/// The edges of the three slices along one axis: in the image, and as shares of the sprite.
struct Slices {
    std::array<float, 4> edges;
    std::array<float, 4> shares;

    /// Borders that do not fit shrink alike.
    Slices(float start, float size, float spriteSize, float firstBorder, float lastBorder) {
        const float borders = firstBorder + lastBorder;
        // With borders of 30 and 10 on a size of 20, the factor is 0.5: they take 15 and 5, and
        // the middle slice has no width.
        const float shrink = borders > size ? size / borders : 1;
        edges = {start, start + firstBorder * shrink, start + size - lastBorder * shrink, start + size};
        // The shares use the borders before shrinking, so a squeezed border still shows its whole
        // part of the sprite.
        shares = {0, firstBorder / spriteSize, 1 - lastBorder / spriteSize, 1};
    }
};

/// Where the edge of `shape` lies from its centre, a share of a turn clockwise from the top.
Vec2 EdgePoint(const Rect& shape, float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component stretches the direction until it touches a square reaching
    // from -1 to 1, which half the size then scales to the shape. A turn of 0.125 gives (1, 1),
    // the top right corner.
    return shape.Center() + shape.size * 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

std::span<const EnumName> EnumNames(Image::Type) {
    using enum Image::Type;
    static constexpr EnumName Names[] = {{"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}, {"Filled", Filled}};
    return Names;
}

std::span<const EnumName> EnumNames(Image::Fill) {
    using enum Image::Fill;
    static constexpr EnumName Names[] = {{"FromLeft", FromLeft},     {"FromRight", FromRight},
                                         {"FromBottom", FromBottom}, {"FromTop", FromTop},
                                         {"Clockwise", Clockwise},   {"CounterClockwise", CounterClockwise}};
    return Names;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("type", _type);
    fields.Optional("fill", _fill);
    fields.Optional("fillAmount", _fillAmount);
    fields.Optional("preserveAspect", _preserveAspect);
    fields.Optional("fillCenter", _fillCenter);
}

void Image::SetSprite(Sprite sprite) {
    // Copied before `Change` overwrites the field, so that a swap between sprites of equal size
    // does not mark the layout dirty.
    const Sprite before = _sprite;
    Change(_sprite, sprite);
    if (before.Size() != sprite.Size()) Layout::MarkDirty(GetObject());
}

void Image::SetNativeSize() {
    if (_sprite) Transform().SetSize(_sprite.Size());
}

std::optional<float> Image::PreferredSize(Axis axis) {
    // Tiles and bordered slices adapt to the rectangle, so they prefer no size. Without borders, a
    // sliced or filled image is drawn like a simple one and prefers the sprite's size.
    if (!_sprite || _type == Type::Tiled || (_type != Type::Simple && _sprite.Border() != Insets()))
        return std::nullopt;
    return Along(axis, _sprite.Size());
}

void Image::AskAhead() const {
    if (_sprite) Prefetch(&_sprite.Entry());
}

void Image::Draw(Painter& painter) {
    const Rect shape = ShapeWithin(painter.LocalRect());
    // The negated test also turns away a size that is not a number, which a plain `<= 0` would let
    // through.
    if (!(shape.size.x > 0 && shape.size.y > 0) || !_sprite.IsReady()) return;
    const TextureRegion region = painter.Resolve(_sprite);
    // Stripes move by themselves.
    const bool striped = GetMaterial().kind == Material::Kind::Stripes;
    if (!striped) {
        DrawKey key;
        // Whatever changes the shapes has to be in the key, or the old ones stay on screen.
        // `_preserveAspect` is covered by `shape`.
        key.Add(_sprite ? &_sprite.Entry() : nullptr).Add(region).Add(shape).Add(GetColor());
        key.Add(_type).Add(_fill).Add(_fillAmount).Add(_fillCenter);
        if (painter.KeepsLast(key)) return;
    }
    const Color color = striped ? GetColor() * GetMaterial().firstColor : GetColor();
    const Rect shown = FilledPartOf(shape);

    // Round fills are tested first and therefore ignore borders; straight fills with borders go on
    // to the slices.
    if (_type == Type::Filled && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise)) {
        DrawSector(painter, region, shape, color);
    } else if (_type == Type::Tiled && _sprite) {
        // With y up, a tile's position is its lower left corner: under a top edge at 100, a tile
        // 30 high starts at 70.
        const Rect topLeftTile{{shape.Min().x, shape.Max().y - _sprite.Size().y}, _sprite.Size()};
        painter.AddTiles(region, topLeftTile, shape, color);
    } else if (_type != Type::Simple && _sprite.Border() != Insets()) {
        DrawSlices(painter, region, shape, shown, color);
    } else {
        painter.AddQuadPart(region, shape, shown, color);
    }
    if (striped) DrawStripes(painter, shape, shown);
}

Rect Image::ShapeWithin(const Rect& rect) const {
    if (!_preserveAspect || !_sprite) return rect;
    // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle has
    // ratios 4 and 2, and becomes 100 by 100. Placing it by the pivot keeps the pivot at the
    // origin.
    const Vec2 fit = rect.size / _sprite.Size();
    const Vec2 size = _sprite.Size() * std::min(fit.x, fit.y);
    return {-size * Transform().Pivot(), size};
}

Rect Image::FilledPartOf(const Rect& shape) const {
    if (_type != Type::Filled) return shape;
    // The part to cut off, on the side opposite the start: at an amount of 0.25, a shape 80 wide
    // filled from the left loses 60 on its right.
    const Vec2 empty = shape.size * (1 - Clamp01(_fillAmount));
    switch (_fill) {
        case Fill::FromLeft:
            return Insets{.right = empty.x}.Shrink(shape);
        case Fill::FromRight:
            return Insets{.left = empty.x}.Shrink(shape);
        case Fill::FromBottom:
            return Insets{.top = empty.y}.Shrink(shape);
        case Fill::FromTop:
            return Insets{.bottom = empty.y}.Shrink(shape);
        default:
            return shape;
    }
}

void Image::DrawSlices(Painter& painter, const TextureRegion& region, const Rect& shape, const Rect& shown,
                       const Color& color) const {
    const Insets border = _sprite.Border();
    const Slices x(shape.position.x, shape.size.x, _sprite.Size().x, border.left, border.right);
    const Slices y(shape.position.y, shape.size.y, _sprite.Size().y, border.bottom, border.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) continue;
            const Rect slice =
                Rect::FromCorners({x.edges[column], y.edges[row]}, {x.edges[column + 1], y.edges[row + 1]});
            const TextureRegion part = region.Part(
                Rect::FromCorners({x.shares[column], y.shares[row]}, {x.shares[column + 1], y.shares[row + 1]}));
            // A filled image keeps its slices in place and cuts them at `shown`, so the borders do
            // not travel with the fill amount.
            if (_type == Type::Filled) {
                painter.AddQuadPart(part, slice, shown, color);
            } else {
                painter.AddQuad(part, slice, color);
            }
        }
    }
}

/// A fan of triangles from the centre, broken at the corners.
void Image::DrawSector(Painter& painter, const TextureRegion& region, const Rect& shape, const Color& color) const {
    const float direction = _fill == Fill::Clockwise ? 1 : -1;
    float from = 0;
    // These turns are the four corners and the full circle. A triangle spanning a corner would cut
    // it off, so each step stops there. An amount of 0.5 gives steps to 0.125, 0.375 and 0.5, and
    // the next one ends the loop; an amount of 0 draws nothing.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F, 1.0F}) {
        const float to = std::min(corner, _fillAmount);
        if (to <= from) break;
        const std::array points{shape.Center(), EdgePoint(shape, from * direction), EdgePoint(shape, to * direction)};
        painter.AddTriangle(region, shape, points, color);
        from = to;
    }
}

void Image::DrawStripes(Painter& painter, const Rect& shape, const Rect& shown) const {
    const Material& material = GetMaterial();
    const Rect band = material.stripeInsets.Shrink(shape);
    if (!material.stripes || band.size.y <= 0) return;
    // One scale for both axes makes a tile as high as the band without distorting it.
    const Vec2 tileSize = material.stripes.Size() * (band.size.y / material.stripes.Size().y);
    // The pattern repeats after each tile, so only the remainder matters: at time 3 and speed 30,
    // a tile 40 wide is shifted by 10. Taking it before the cast keeps the float small and
    // precise.
    const auto shift = static_cast<float>(std::fmod(Time::Now() * material.stripeSpeed, tileSize.x));
    painter.AddTiles(painter.Resolve(material.stripes), {band.position + Vec2(shift, 0), tileSize},
                     band.Intersection(shown), material.secondColor.WithAlpha(material.secondColor.a * Alpha()));
}

}  // namespace Engine
