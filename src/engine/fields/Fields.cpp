/*
 * Supplies the default steps of a field transfer and the text forms of vectors and colours. By
 * default members, items and entries pass straight through to their field, while floats,
 * enumerations and written text go through other Value overloads. Failures are thrown as a
 * FieldError that begins with the current place, if there is one.
 */
#include "engine/fields/Fields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr float ChannelMax = 255;

std::optional<Vec2> ParseVec2(std::string_view text) {
    std::array<float, 2> numbers{};
    // ParseNumbers accepts only an exact count, so the two forms cannot be confused: "3 4" gives
    // (3, 4), and "3" gives (3, 3).
    if (ParseNumbers(text, numbers)) return Vec2(numbers[0], numbers[1]);
    if (ParseNumbers(text, std::span(numbers).first(1))) return Vec2(numbers[0]);
    return std::nullopt;
}

std::string PrintColor(const Color& color) {
    // Clamped first, so that a channel always fits two digits: 1.5 prints as FF, and 0.5 rounds
    // from 127.5 to 128, which is 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * ChannelMax); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

void Fields::Fail(std::string_view problem) const {
    const std::string where = Where();
    throw FieldError(where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem));
}

void Fields::FailToParse(std::string_view text, std::string_view expected) const {
    Fail(fmt::format("\"{}\" is not {}", text, expected));
}

void Fields::Value(float& value) {
    double wide = value;
    Value(wide);
    // An infinity could not be written back as a number.
    constexpr double Largest = std::numeric_limits<float>::max();
    value = static_cast<float>(std::clamp(wide, -Largest, Largest));
}

void Fields::WriteText(std::string_view text) {
    // Value takes a reference that it may write to, so it gets a copy and the caller's text stays
    // untouched.
    std::string copy(text);
    Value(copy);
}

void Fields::Enumeration(std::int64_t& value, std::span<const EnumName> /*names*/) {
    Value(value);
}

void Fields::Member(std::string_view /*name*/, const Field& field, Presence /*presence*/) {
    field.Transfer(*this);
}

void Fields::Item(size_t /*index*/, const Field& field) {
    field.Transfer(*this);
}

void Fields::Entry(const std::string& /*key*/, const Field& field) {
    field.Transfer(*this);
}

Tracked* Fields::Link(Tracked* target, const LinkType& /*type*/) {
    return target;
}

// Succeeds only if the text holds exactly as many finite numbers as the span, with nothing but
// spaces left over. After a failure the span may be partly filled: "1 x" read into two numbers
// leaves the first at 1.
bool ParseNumbers(std::string_view text, std::span<float> numbers) {
    const char* next = text.data();
    const char* const end = next + text.size();
    const auto skipSpaces = [&] {
        while (next != end && *next == ' ') ++next;
    };
    for (float& number : numbers) {
        skipSpaces();
        const auto [rest, error] = std::from_chars(next, end, number);
        if (error != std::errc() || !std::isfinite(number)) return false;
        next = rest;
    }
    skipSpaces();
    return next == end;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::array<float, 4> channels{1, 1, 1, 1};
    // Halving the size gives the number of channels: 7 gives 3, so alpha keeps its 1, and 9 gives
    // 4.
    for (size_t i = 0; i < text.size() / 2; ++i) {
        const char* const digits = &text[1 + 2 * i];
        std::uint8_t byte = 0;
        // Parsing stops at the first character that is no hex digit, so comparing the end rejects
        // both "G1" and "1G".
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        channels[i] = static_cast<float>(byte) / ChannelMax;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Vec2>::Transfer(Fields& fields, Vec2& value) {
    fields.AsText(value, "a pair of numbers", ParseVec2, [](Vec2 v) { return fmt::format("{} {}", v.x, v.y); });
}

void Codec<Color>::Transfer(Fields& fields, Color& value) {
    fields.AsText(value, "a colour", ParseColor, PrintColor);
}

}  // namespace Engine
