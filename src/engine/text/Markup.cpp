/*
 * Turns a string into a flat list of symbols, each character and sprite carrying the size, rise
 * and colour in force where it stands. `Parse` eats the text from the front, trying a tag first
 * where tags are obeyed, and otherwise taking one character. Colour, size and rise tags add no
 * symbol; they only move the stacks that `Add` reads. A refused tag leaves the text untouched, so
 * its `<` is then taken as a plain character.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "engine/fields/Fields.h"

namespace Engine {
namespace {

std::optional<Color> ParseTagColor(std::string_view value) {
    if (value == "White") return Color{1, 1, 1, 1};
    if (value == "Red") return Color{1, 0.35F, 0.3F, 1};
    if (value == "Green") return Color{0.5F, 0.9F, 0.3F, 1};
    if (value == "Blue") return Color{0.35F, 0.7F, 1, 1};
    return ParseColor(value);
}

constexpr size_t MaxTagLength = 32;
constexpr float MaxLength = 10000;

/// The values of the open tags of one kind. Beyond its depth, a new tag takes the place of the innermost.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outside) { _values[0] = outside; }

    const T& Current() const { return _values[_depth]; }

    template <class Value>
    bool Open(const std::optional<Value>& value) {
        if (!value) return false;
        // The depth is at least 1 here, so the outside value in slot 0 is never overwritten. At
        // most 15 tags count as open, and 15 closing tags lead back outside however many were
        // opened.
        _depth = std::min(_depth + 1, _values.size() - 1);
        _values[_depth] = *value;
        return true;
    }

    bool Close() {
        if (_depth > 0) --_depth;
        // True even with nothing open, so that a stray closing tag is swallowed rather than shown.
        return true;
    }

private:
    std::array<T, 16> _values{};
    size_t _depth = 0;
};

std::optional<TextLength> ParseLength(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const bool inEms = text.ends_with("em");
    if (inEms) text.remove_suffix(2);
    float number = 0;
    if (!ParseNumbers(text, {&number, 1}) || std::abs(number) > MaxLength) return std::nullopt;
    return inEms ? TextLength{.ems = number} : TextLength{.units = number};
}

/// A size with a sign counts from the font size.
std::optional<TextLength> ParseSize(std::string_view text) {
    std::optional<TextLength> size = ParseLength(text);
    // `text` still has its sign, as `ParseLength` worked on a copy. `+6` becomes 1 em plus 6
    // units, which is 46 at a font size of 40; `-0.5em` becomes 0.5 em, which is 20.
    if (size && (text.starts_with('+') || text.starts_with('-'))) size->ems += 1;
    return size;
}

/// Takes one character off the front of `text`, or one byte if that begins none.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    constexpr unsigned PayloadBits = 6;
    constexpr unsigned PayloadMask = (1U << PayloadBits) - 1;
    constexpr int MaxBytes = 4;

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length in bytes: none for ASCII, two to four for
    // longer ones. Exactly one marks a continuation byte, which cannot begin a character. `text`
    // must not be empty.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > MaxBytes) return std::nullopt;

    // Keeps the lead byte's payload. For the bytes C3 A9 the length is 2 and the mask 1F, which
    // leaves 3; shifted by 6 and joined with 29 from the second byte, that makes E9.
    char32_t character = lead & (PayloadMask >> (length - 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it can still begin the next
        // character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return std::nullopt;
        character = (character << PayloadBits) | (text.front() & PayloadMask);
        text.remove_prefix(1);
    }
    return character;
}

class MarkupParser {
public:
    explicit MarkupParser(std::vector<TextSymbol>& symbols) : _symbols(symbols) {}

    void Parse(std::string_view text, Tags tags) {
        while (!text.empty()) {
            if (tags == Tags::Obeyed && TakeTag(text)) continue;
            const std::optional<char32_t> character = TakeCharacter(text);
            if (!character) continue;
            // Other control characters vanish, so a carriage return before a line feed leaves just
            // the line break.
            if (*character >= ' ' || *character == '\n') Add(TextSymbol::Kind::Character, *character);
            if (*character == '\t') Add(TextSymbol::Kind::Character, ' ');
        }
    }

private:
    bool TakeTag(std::string_view& text) {
        if (text.front() != '<') return false;
        // The closing bracket must be within the first 32 bytes, so a lone `<` never causes a
        // search of the whole text.
        const size_t end = text.substr(0, MaxTagLength).find('>');
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Obey(std::string_view tag) {
        if (tag == "/color") return _colors.Close();
        if (tag == "/size") return _sizes.Close();
        if (tag == "/voffset") return _rises.Close();

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "color") return _colors.Open(ParseTagColor(value));
        if (name == "size") return _sizes.Open(ParseSize(value));
        if (name == "voffset") return _rises.Open(ParseLength(value));
        if (name == "space") return AddGap(value);
        return name == "sprite" && AddSprite(value);
    }

    bool AddGap(std::string_view value) {
        const std::optional<TextLength> width = ParseLength(value);
        // A gap carries its width in `size` and takes nothing from the open tags.
        if (width) _symbols.push_back({.kind = TextSymbol::Kind::Gap, .size = *width});
        return width.has_value();
    }

    bool AddSprite(std::string_view value) {
        std::uint16_t number = 0;
        const auto [rest, error] = std::from_chars(value.begin(), value.end(), number);
        // The number must fill the whole value and fit 16 bits; `3x` and `70000` are refused, and
        // so the tag is shown.
        if (error != std::errc() || rest != value.end()) return false;
        Add(TextSymbol::Kind::Sprite, number);
        return true;
    }

    void Add(TextSymbol::Kind kind, char32_t code) {
        _symbols.push_back({kind, code, _sizes.Current(), _rises.Current(), _colors.Current()});
    }

    std::vector<TextSymbol>& _symbols;
    OpenTags<std::optional<Color>> _colors{std::nullopt};
    OpenTags<TextLength> _sizes{{.ems = 1}};
    OpenTags<TextLength> _rises{{}};
};

}  // namespace

void ParseMarkup(std::string_view text, Tags tags, std::vector<TextSymbol>& symbols) {
    symbols.clear();
    MarkupParser(symbols).Parse(text, tags);
}

}  // namespace Engine
