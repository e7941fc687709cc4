/*
 * Turns text with tags into pieces, breaks them into lines and gives each placed piece a pen and a
 * size. SetText stores advances in ems, so one parse serves each font size tried later. Measure
 * and Arrange break lines into the same list, but only Arrange sets pens, sizes and bounds, so it
 * must follow SetText before those are read. With auto-sizing it breaks the lines once more after
 * the search, whose last trial may have been at another size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/text/Fonts.h"

namespace Engine {
namespace {

using Piece = TextLayout::Piece;
using Kind = TextSymbol::Kind;

constexpr float MinFontSize = 1;
constexpr float MaxFontSize = 1000;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// A box that was given the measured width must hold the text, whatever rounding has done to it.
constexpr float Tolerance = 0.05F;
/// From here on, scripts break between any two characters.
constexpr char32_t FirstIdeograph = 0x2E80;

// In ems.
constexpr float SpriteHeight = 1.15F;
/// Texts raise their sprites by up to a tenth of an em, so a sprite rests a little below the middle of the capitals.
constexpr float SpriteDrop = 0.05F;
/// What a box may lack of the lines' height before the letters themselves stick out.
constexpr float SpareHeight = 0.25F;
/// How far a glyph with its outline and shadow may reach from its pen.
constexpr float GlyphReach = 1.3F;

bool Is(const Piece& piece, char32_t character) {
    return piece.symbol.kind == Kind::Character && piece.symbol.code == character;
}

float SizeOf(const Piece& piece, float fontSize) {
    return std::clamp(piece.symbol.size.At(fontSize), MinFontSize, MaxFontSize);
}

float WidthOf(const Piece& piece, float fontSize) {
    return piece.symbol.kind == Kind::Gap ? piece.symbol.size.At(fontSize) : piece.advance * SizeOf(piece, fontSize);
}

float LimitOf(float length) {
    return length > 0 ? length + Tolerance : Unlimited;
}

/// The share of the spare room that lies before the text.
template <class Align>
float ShareBefore(Align align) {
    // This leans on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1. A line of 60 in a
    // box of 100 leaves 40, so centring puts 20 before it.
    return static_cast<float>(align) / 2;
}

Piece PieceFor(const TextSymbol& symbol) {
    Piece piece{.symbol = symbol};
    if (symbol.kind == Kind::Sprite) {
        piece.sprite = Sprite::Find(fmt::format("Common/inline-{}", static_cast<unsigned>(symbol.code)));
        // A sprite of 200 by 100 is 2.3 ems wide. One that is not found keeps an advance of 0 and
        // takes no room.
        if (piece.sprite) piece.advance = SpriteHeight * piece.sprite.Size().x / piece.sprite.Size().y;
    } else if (symbol.kind == Kind::Character && symbol.code != '\n') {
        const auto [font, glyph] = Fonts::Instance().Find(symbol.code);
        piece.font = font;
        piece.glyph = glyph.index;
        piece.advance = glyph.advance;
    }
    return piece;
}

}  // namespace

std::span<const EnumName> EnumNames(TextAlign) {
    static constexpr EnumName Names[] = {
        {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
    return Names;
}

std::span<const EnumName> EnumNames(TextVerticalAlign) {
    static constexpr EnumName Names[] = {
        {"top", TextVerticalAlign::Top}, {"middle", TextVerticalAlign::Middle}, {"bottom", TextVerticalAlign::Bottom}};
    return Names;
}

void TextLayout::SetText(std::string_view text, Tags tags) {
    ParseMarkup(text, tags, _symbols);
    _pieces.clear();
    for (const TextSymbol& symbol : _symbols) {
        const Piece piece = PieceFor(symbol);
        if (piece.font && !_pieces.empty() && _pieces.back().font == piece.font) {
            // Kerning goes into the earlier piece's advance. A sprite, gap or newline has no font,
            // so the glyphs on either side of it are not kerned.
            _pieces.back().advance += piece.font->Kerning(_pieces.back().glyph, piece.glyph);
        }
        _pieces.push_back(piece);
    }
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) {
    return BreakLines(format, format.size, width).size;
}

void TextLayout::Arrange(const TextFormat& format, Vec2 box) {
    _fontSize = format.autoSize ? FittedSize(format, box) : format.size;
    const Block block = BreakLines(format, _fontSize, box.x);

    _bounds = {box / 2.0F, {0, 0}};
    // Newlines and the blanks dropped at a wrap belong to no line. Their size stays 0, by which
    // TextMesh::Build skips such blanks.
    for (Piece& piece : _pieces) piece.size = 0;
    // Heights run upwards. A block of 60 in the middle of a box of 100 starts at 80; one of 140
    // starts at 120 and sticks out evenly.
    float top = box.y - (box.y - block.size.y) * ShareBefore(format.verticalAlign);
    for (const Line& line : _lines) {
        const float height = line.size * format.lineHeight;
        PlaceLine(line, {(box.x - line.width) * ShareBefore(format.align), top - height / 2});
        top -= height;
    }
}

Rect TextLayout::SpriteRect(const Piece& piece) {
    const Vec2 size = Vec2(piece.advance, SpriteHeight) * piece.size;
    return {piece.pen - size / 2.0F, size};
}

TextLayout::Block TextLayout::BreakLines(const TextFormat& format, float fontSize, float width) {
    Block block;
    _lines.clear();
    for (size_t first = 0; first < _pieces.size();) {
        const size_t end = EndOfLine(first, fontSize, format.wrap ? LimitOf(width) : Unlimited);
        const bool isLast = end == _pieces.size();
        const bool wraps = !isLast && !Is(_pieces[end], '\n');
        // Blanks before a wrap are left out of the width, or they would push centred and
        // right-aligned lines to the left.
        size_t endOfInk = end;
        while (wraps && endOfInk > first && Is(_pieces[endOfInk - 1], ' ')) --endOfInk;

        const Line& line = _lines.emplace_back(MeasureLine(first, endOfInk, fontSize));
        block.size = {std::max(block.size.x, line.width), block.size.y + line.size * format.lineHeight};
        block.splitsAWord |= wraps && !MayBreakBefore(end);
        // A newline is stepped over, so one at the very end adds no empty line.
        first = wraps ? end : end + 1;
    }
    return block;
}

/// A word that is wider than the line is split, and a line holds at least one piece. Blanks may hang over the edge.
size_t TextLayout::EndOfLine(size_t first, float fontSize, float width) const {
    std::optional<size_t> lastBreak;
    float used = 0;
    for (size_t i = first; i < _pieces.size(); ++i) {
        if (Is(_pieces[i], '\n')) return i;
        used += WidthOf(_pieces[i], fontSize);
        // The first piece cannot end its own line, which keeps BreakLines moving forward however
        // narrow the box is.
        if (i == first || Is(_pieces[i], ' ')) continue;
        // Noted before the width is checked, so that a piece that overflows can itself begin the
        // next line. With pieces 10 wide and a limit of 45, "ab cd" overflows at d and breaks
        // before c.
        if (MayBreakBefore(i)) lastBreak = i;
        if (used > width) return lastBreak.value_or(i);
    }
    return _pieces.size();
}

// Needs an index of at least 1. A hyphen after a blank or at the start of the text allows no
// break, so "-5" stays whole there.
bool TextLayout::MayBreakBefore(size_t index) const {
    const Piece& previous = _pieces[index - 1];
    const Piece& next = _pieces[index];
    const bool followsHyphen = Is(previous, '-') && index > 1 && !Is(_pieces[index - 2], ' ');
    return Is(previous, ' ') || followsHyphen || (next.font && next.symbol.code >= FirstIdeograph);
}

TextLayout::Line TextLayout::MeasureLine(size_t first, size_t end, float fontSize) const {
    Line line{first, end};
    for (const Piece& piece : std::span(_pieces).subspan(first, end - first)) {
        line.width += WidthOf(piece, fontSize);
        if (piece.font) line.size = std::max(line.size, SizeOf(piece, fontSize));
    }
    // Without glyphs, as on an empty line, the text's own size gives the height.
    if (line.size == 0) line.size = fontSize;
    return line;
}

// A split word counts as not fitting, so auto-sizing shrinks the text before it cuts one.
bool TextLayout::Fits(const TextFormat& format, float fontSize, Vec2 box) {
    const Block block = BreakLines(format, fontSize, box.x);
    return !block.splitsAWord && block.size.x <= LimitOf(box.x) &&
           block.size.y - SpareHeight * fontSize <= LimitOf(box.y);
}

/// Whole sizes only, so that a changing number does not make its text tremble.
float TextLayout::FittedSize(const TextFormat& format, Vec2 box) {
    if (format.minSize >= format.size || Fits(format, format.size, box)) return format.size;
    float fitting = std::max(format.minSize, MinFontSize);
    float tooLarge = std::min(format.size, MaxFontSize);
    // The lower bound is returned untried if nothing larger fits. From 18 and 36 the first trial
    // is 27; once whole bounds are 1 apart, the middle equals the lower one and the search ends.
    while (true) {
        const float middle = std::ceil((fitting + tooLarge - 1) / 2);
        if (middle <= fitting || middle >= tooLarge) return fitting;
        (Fits(format, middle, box) ? fitting : tooLarge) = middle;
    }
}

void TextLayout::PlaceLine(const Line& line, Vec2 leftMiddle) {
    // Glyphs of different sizes share this baseline, which is set by the line's largest.
    const float baseline = leftMiddle.y - Fonts::Instance().CapHeight() * line.size / 2;
    float x = leftMiddle.x;
    for (Piece& piece : std::span(_pieces).subspan(line.first, line.end - line.first)) {
        const float width = WidthOf(piece, _fontSize);
        piece.size = SizeOf(piece, _fontSize);
        piece.pen = piece.sprite ? Vec2(x + width / 2, leftMiddle.y - SpriteDrop * _fontSize) : Vec2(x, baseline);
        piece.pen.y += piece.symbol.rise.At(_fontSize);
        x += width;

        const Vec2 reach(GlyphReach * piece.size);
        _bounds = _bounds.Union(Rect::FromCorners(piece.pen - reach, piece.pen + reach));
    }
}

}  // namespace Engine
