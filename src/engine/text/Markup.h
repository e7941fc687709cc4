#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace Engine {

/// A length in a tag, which may depend on the text's font size.
struct TextLength {
    float ems = 0;
    float units = 0;

    float At(float fontSize) const { return ems * fontSize + units; }
};

/// One thing in a line of text, with what the tags around it say.
struct TextSymbol {
    enum class Kind { Character, Sprite, Gap };

    Kind kind = Kind::Character;
    char32_t code = 0;  ///< The character, or the sprite's number.
    TextLength size;    ///< The font size; of a gap, its width.
    TextLength rise;
    std::optional<Color> color;  ///< Replaces the text's own.
};

enum class Tags { Obeyed, Shown };

/// Replaces `symbols` with those of a UTF-8 text. It knows `<color=#RRGGBB>` (or with alpha), `<size=40>` (or `+6`,
/// `-6`, `1.5em`), `<voffset=0.1em>`, `<space=.3em>` and `<sprite=3>`.
///
/// No text is an error. Each kind of tag nests on its own, one left open lasts to the end, and a closing tag too many
/// does nothing. What only looks like a tag is shown, and bytes that are not UTF-8 are dropped.
void ParseMarkup(std::string_view text, Tags tags, std::vector<TextSymbol>& symbols);

}  // namespace Engine
