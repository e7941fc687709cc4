#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace Velmora {

/// Something that takes part in a weighted draw.
template <typename T>
concept IWeightObject = requires(const T& item) {
    { item.GetWeight() } -> std::convertible_to<int>;
};

/// Draws from the game's one source of randomness. The lists are taken by value, so a table keeps its order.
namespace RandomUtils {

/// "3|7" gives a number from 3 to 7; any other text gives its first number. Throws std::invalid_argument for a text
/// that is no number.
float GetRandomNumber(std::string_view randomNumberStr);

/// Of digits and lower-case letters.
std::string GenerateRandomString(int length);

template <IWeightObject T>
int WeightSum(const std::vector<T>& items) {
    int sum = 0;
    for (const T& item : items) sum += item.GetWeight();
    return sum;
}

/// One item, with a chance in proportion to its weight. A lone item is taken whatever its weight; of several that
/// weigh nothing, none is.
template <IWeightObject T>
std::optional<T> GetRandomObject(std::vector<T> items) {
    if (items.size() == 1) return items.front();
    const int total = WeightSum(items);
    if (total <= 0) return std::nullopt;

    const double draw = Platform::Use<Platform::Random>().Value();
    std::ranges::stable_sort(items, std::greater(), &T::GetWeight);
    double runningSum = 0;
    for (const T& item : items) {
        runningSum += item.GetWeight();
        if (draw <= runningSum / total) return item;
    }
    return std::nullopt;
}

/// `count` different items, the heavier ones being likelier. With nothing to choose, the list comes back as it is.
template <IWeightObject T>
std::vector<T> GetRandomList(std::vector<T> items, int count) {
    const int total = WeightSum(items);
    if (count <= 0 || count >= std::ssize(items) || total <= 0) return items;

    using Keyed = std::pair<std::int64_t, T>;
    std::vector<Keyed> keyed;
    for (T& item : items) {
        const std::int64_t key = std::int64_t{item.GetWeight()} + Platform::Use<Platform::Random>().Range(0, total);
        keyed.emplace_back(key, std::move(item));
    }
    std::ranges::stable_sort(keyed, std::greater(), &Keyed::first);

    std::vector<T> chosen;
    chosen.reserve(count);
    for (int place = 0; place < count; ++place) chosen.push_back(std::move(keyed[place].second));
    return chosen;
}

}  // namespace RandomUtils
}  // namespace Velmora
