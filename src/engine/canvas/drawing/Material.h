#pragma once

#include "engine/canvas/sprites/Sprite.h"

namespace Engine {

/// A look that a graphic takes on top of its sprite and colour. It is a plain value: to vary one, change a copy.
struct Material {
    enum class Kind {
        Default,
        Grey,
        AnimatedGrey,  ///< Grey that slowly dims and brightens.
        TwoColor,      ///< Tinted from `firstColor` at the top to `secondColor` at the bottom.
        Stripes,       ///< An image tinted `firstColor`, under moving `stripes` that are tinted `secondColor`.
    };

    Kind kind = Kind::Default;
    Color firstColor;
    Color secondColor;

    Sprite stripes;
    float stripeSpeed = 120;  ///< Design pixels a second, to the right.
    Insets stripeInsets;      ///< Keeps the stripes off rounded corners.

    // Texts of any kind have an outline when it has a width.
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  ///< How far it reaches beyond the letters, as a share of the font size.

    bool IsGrey() const { return kind == Kind::Grey || kind == Kind::AnimatedGrey; }
    bool operator==(const Material&) const = default;
};

std::span<const EnumName> EnumNames(Material::Kind);

/// An element with the members as attributes, or just the name of a kind.
template <>
struct Codec<Material> {
    static void Transfer(Fields& fields, Material& material);
};

}  // namespace Engine
