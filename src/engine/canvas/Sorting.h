#pragma once

#include <cstdint>
#include <span>

#include "engine/fields/Fields.h"

namespace Engine {

/// Listed from back to front. The values are ids, which say nothing about the order.
enum class SortingLayer : std::int32_t {
    Default = 0,
    Screen = 2096705303,
    HUD = 853640397,
    Dialog = -271577223,
    Guide = 1678617491,
};

std::span<const EnumName> EnumNames(SortingLayer);

/// A place in the drawing order: by layer, then by order. Among equals the hierarchy decides.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    /// Greater is further in front. Ranks are even, which leaves a place just in front of each.
    std::int64_t Rank() const;
};

}  // namespace Engine
