/*
 * Names the sorting layers and folds layer and order into one number, in which the layer counts
 * first. A layer's place in the list decides, not its enum value.
 */
#include "engine/canvas/Sorting.h"

#include <algorithm>

namespace Engine {
namespace {

/// From back to front.
constexpr EnumName Layers[] = {{"Default", SortingLayer::Default},
                               {"Screen", SortingLayer::Screen},
                               {"HUD", SortingLayer::HUD},
                               {"Dialog", SortingLayer::Dialog},
                               {"Guide", SortingLayer::Guide}};

}  // namespace

std::span<const EnumName> EnumNames(SortingLayer) {
    return Layers;
}

std::int64_t Sorting::Rank() const {
    // As wide as the whole range of a 32-bit order, so even negative orders cannot reach into
    // another layer.
    constexpr std::int64_t OrdersInALayer = std::int64_t{1} << 32;
    const std::int64_t place = std::ranges::find(Layers, static_cast<std::int64_t>(layer), &EnumName::value) - Layers;
    // Doubling leaves the odd ranks free between neighbouring orders.
    return 2 * (place * OrdersInALayer + order);
}

}  // namespace Engine
