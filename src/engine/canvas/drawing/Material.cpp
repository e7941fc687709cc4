/*
 * Gives materials their text form, in which a kind is spelled by its name; reading accepts that
 * name alone or a full record, while writing produces the record.
 */
#include "engine/canvas/drawing/Material.h"

namespace Engine {

std::span<const EnumName> EnumNames(Material::Kind) {
    using enum Material::Kind;
    static constexpr EnumName Names[] = {{"Default", Default},
                                         {"Grey", Grey},
                                         {"AnimatedGrey", AnimatedGrey},
                                         {"TwoColor", TwoColor},
                                         {"Stripes", Stripes}};
    return Names;
}

void Codec<Material>::Transfer(Fields& fields, Material& material) {
    if (fields.Reading()) {
        // Starting from the defaults means nothing of the old value survives: a bare `Grey` leaves
        // `stripeSpeed` at 120 and `outlineWidth` at 0.
        material = {};
        if (!fields.HasValue(true)) return;
        std::string kindName;
        fields.Value(kindName);
        // The text only tells which form this is; the kind's codec reads it from `fields` again.
        if (!kindName.empty()) return Codec<Material::Kind>::Transfer(fields, material.kind);
    }
    fields.BeginRecord();
    fields.Optional("kind", material.kind);
    fields.Optional("firstColor", material.firstColor);
    fields.Optional("secondColor", material.secondColor);
    fields.Optional("stripes", material.stripes);
    fields.Optional("stripeSpeed", material.stripeSpeed);
    fields.Optional("stripeInsets", material.stripeInsets);
    fields.Optional("outlineColor", material.outlineColor);
    fields.Optional("outlineWidth", material.outlineWidth);
    fields.EndRecord();
}

}  // namespace Engine
