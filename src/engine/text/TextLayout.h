#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/text/Markup.h"

namespace Platform {
class Font;
}

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

std::span<const EnumName> EnumNames(TextAlign);
std::span<const EnumName> EnumNames(TextVerticalAlign);

/// How a text is set in its box.
struct TextFormat {
    float size = 36;
    bool autoSize = false;  ///< Shrinks from `size`, as far as `minSize`, until the text fits.
    float minSize = 18;
    bool wrap = false;
    float lineHeight = 1.15F;  ///< In ems.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
};

/// Breaks rich text into lines and finds the place of each glyph and sprite. The capitals of a line are centred in its
/// height. It keeps its memory from text to text.
class TextLayout {
public:
    /// A glyph of `font`, or a sprite, or (with neither) blank room.
    struct Piece {
        TextSymbol symbol;
        Platform::Font* font = nullptr;
        unsigned glyph = 0;
        Sprite sprite;
        float advance = 0;  ///< In ems, with the kerning towards the next piece.

        // Set by `Arrange`.
        Vec2 pen{0, 0};  ///< On the baseline, from the box's lower left corner; for a sprite, its centre.
        float size = 0;
    };

    void SetText(std::string_view text, Tags tags);

    /// The room that the text takes at the format's full size, wrapped (if it does) at `width`. A width or height that
    /// is not positive sets no limit, here and in `Arrange`.
    Vec2 Measure(const TextFormat& format, float width);

    void Arrange(const TextFormat& format, Vec2 box);

    // These three tell what `Arrange` found.
    std::span<const Piece> Pieces() const { return _pieces; }
    float FontSize() const { return _fontSize; }
    /// Holds everything that is drawn, with room for outlines.
    const Rect& Bounds() const { return _bounds; }

    /// The rectangle of an arranged sprite.
    static Rect SpriteRect(const Piece& piece);

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        float size = 0;  ///< That of its largest character.
    };

    struct Block {
        Vec2 size{0, 0};
        bool splitsAWord = false;
    };

    Block BreakLines(const TextFormat& format, float fontSize, float width);
    size_t EndOfLine(size_t first, float fontSize, float width) const;
    bool MayBreakBefore(size_t index) const;
    Line MeasureLine(size_t first, size_t end, float fontSize) const;
    bool Fits(const TextFormat& format, float fontSize, Vec2 box);
    float FittedSize(const TextFormat& format, Vec2 box);
    void PlaceLine(const Line& line, Vec2 leftMiddle);

    std::vector<TextSymbol> _symbols;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    float _fontSize = 0;
    Rect _bounds;
};

}  // namespace Engine
