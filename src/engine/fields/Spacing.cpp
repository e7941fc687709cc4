/*
 * Reads and writes points and edge distances of a rectangle as short texts, by giving AsText a
 * parser and a printer for each.
 */
#include "engine/fields/Spacing.h"

#include <array>

#include <fmt/core.h>

namespace Engine {
namespace {

std::optional<Spot> ParseSpot(std::string_view text) {
    static const std::map<std::string_view, Vec2> Named{
        {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}}};
    // Names are tried first. With y upwards, top-left is 0 and 1. Writing gives numbers, so top
    // comes back as "0.5 1".
    if (const auto named = Named.find(text); named != Named.end()) return Spot{named->second};
    std::array<float, 2> numbers{};
    if (!ParseNumbers(text, numbers)) return std::nullopt;
    return Spot{{numbers[0], numbers[1]}};
}

std::optional<Insets> ParseInsets(std::string_view text) {
    std::array<float, 4> edges{};
    if (ParseNumbers(text, edges)) return Insets{edges[0], edges[1], edges[2], edges[3]};
    // ParseNumbers wants the exact count, so the two forms cannot be confused: "8" fails as four
    // numbers and then sets each edge to 8, while "4 8" fits neither and is refused.
    if (ParseNumbers(text, std::span(edges).first(1))) return Insets{edges[0], edges[0], edges[0], edges[0]};
    return std::nullopt;
}

}  // namespace

void Codec<Spot>::Transfer(Fields& fields, Spot& spot) {
    const auto print = [](const Spot& value) { return fmt::format("{} {}", value.share.x, value.share.y); };
    fields.AsText(spot, "a pair of numbers or a name such as top-left", ParseSpot, print);
}

void Codec<Insets>::Transfer(Fields& fields, Insets& insets) {
    const auto print = [](const Insets& value) {
        return fmt::format("{} {} {} {}", value.left, value.top, value.right, value.bottom);
    };
    fields.AsText(insets, "one number or four", ParseInsets, print);
}

}  // namespace Engine
