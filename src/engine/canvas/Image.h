#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/sprites/TextureRegion.h"

namespace Engine {

/// Shows a sprite in its rectangle; without one, its plain colour.
class Image : public Graphic, public ILayoutSource {
public:
    /// `Sliced` keeps the sprite's borders at their size, and is `Simple` for a sprite without any.
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// Where a `Filled` image starts. The round ones start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);
    Type GetType() const { return _type; }
    void SetType(Type type) { Change(_type, type); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }

    /// Gives the object the size at which the sprite was drawn up.
    void SetNativeSize();

    std::optional<float> PreferredSize(Axis axis) override;
    void Draw(Painter& painter) override;
    size_t DrawnBytes() const override { return sizeof(*this); }
    /// Its sprite's place on its page.
    void AskAhead() const override;

private:
    Rect ShapeWithin(const Rect& rect) const;
    Rect FilledPartOf(const Rect& shape) const;
    void DrawSlices(Painter& painter, const TextureRegion& region, const Rect& shape, const Rect& shown,
                    const Color& color) const;
    void DrawSector(Painter& painter, const TextureRegion& region, const Rect& shape, const Color& color) const;
    void DrawStripes(Painter& painter, const Rect& shape, const Rect& shown) const;

    Sprite _sprite;
    Type _type = Type::Sliced;
    Fill _fill = Fill::FromLeft;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    bool _fillCenter = true;
};

std::span<const EnumName> EnumNames(Image::Type);
std::span<const EnumName> EnumNames(Image::Fill);

}  // namespace Engine
