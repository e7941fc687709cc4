#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Random.h"

/// Unweighted draws from a list.
namespace Velmora::EnumerableExtension {

template <typename T>
std::vector<T> Shuffle(std::vector<T> source) {
    for (int left = static_cast<int>(source.size()); left > 1; --left) {
        std::swap(source[left - 1], source[Platform::Use<Platform::Random>().Range(0, left)]);
    }
    return source;
}

/// Up to `count` different items.
template <typename T>
std::vector<T> PickRandom(std::vector<T> source, int count) {
    source = Shuffle(std::move(source));
    source.erase(source.begin() + std::clamp(count, 0, static_cast<int>(source.size())), source.end());
    return source;
}

/// A default value for an empty list.
template <typename T>
T PickRandom(const std::vector<T>& source) {
    return source.empty() ? T() : PickRandom(source, 1).front();
}

}  // namespace Velmora::EnumerableExtension
