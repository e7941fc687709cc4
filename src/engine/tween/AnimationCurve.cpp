/*
 * Reads a curve from text, evaluates it and writes it back. Parse keeps the keys in strictly
 * rising order of time, which Evaluate needs for its binary search and for dividing by the time
 * between two keys. Slopes that the text leaves out are worked out once all keys are known,
 * because they depend on the neighbours on both sides.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace Engine {

AnimationCurve AnimationCurve::Constant(float value) {
    AnimationCurve curve;
    curve._keys = {{.value = value}};
    return curve;
}

AnimationCurve AnimationCurve::Linear(float from, float to) {
    const float slope = to - from;
    AnimationCurve curve;
    // With both slopes equal to the rise over a length of 1, the cubic comes down to a straight
    // line.
    curve._keys = {{0, from, slope, slope}, {1, to, slope, slope}};
    return curve;
}

std::optional<AnimationCurve> AnimationCurve::Parse(std::string_view text) {
    std::array<float, 4> numbers{};
    const auto& [time, value, before, after] = numbers;
    if (ParseNumbers(text, std::span(numbers).first(1))) return Constant(numbers[0]);

    AnimationCurve curve;
    std::vector<size_t> withoutSlope;
    while (!text.empty()) {
        const std::string_view key = text.substr(0, text.find(','));
        // The last key has no comma after it, so the step is cut to what is left.
        text.remove_prefix(std::min(key.size() + 1, text.size()));
        if (ParseNumbers(key, std::span(numbers).first(2))) {
            withoutSlope.push_back(curve._keys.size());
        } else if (ParseNumbers(key, std::span(numbers).first(3))) {
            numbers.back() = before;
        } else if (!ParseNumbers(key, numbers)) {
            return std::nullopt;
        }
        if (!curve.IsEmpty() && time <= curve.Duration()) return std::nullopt;
        curve._keys.push_back({time, value, before, after});
    }
    for (const size_t index : withoutSlope) {
        curve._keys[index].slopeBefore = curve._keys[index].slopeAfter = curve.SmoothSlopeAt(index);
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key later than the time, so a time exactly on a key starts the piece after
    // it, with t at 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    // A cubic Hermite piece.
    const Key& previous = *(next - 1);
    const float length = next->time - previous.time;
    const float t = (time - previous.time) / length;
    // Zero at both ends, so the keys are met exactly. From (0, 0) to (2, 4) with slopes of 2, time
    // 0.5 gives t = 0.25, a blend of 0.625 and a bend of 0.375: together 1, as on the straight
    // line.
    const float bend = length * t * (1 - t) * ((1 - t) * previous.slopeAfter - t * next->slopeBefore);
    return Lerp(previous.value, next->value, t * t * (3 - 2 * t)) + bend;
}

/// The harmonic mean of the neighbouring chords, and level at a peak, which is what keeps the line between its keys.
float AnimationCurve::SmoothSlopeAt(size_t index) const {
    const auto chordAfter = [this](size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    if (_keys.size() == 1) return 0;
    if (index == 0) return chordAfter(0);
    const float before = chordAfter(index - 1);
    if (index + 1 == _keys.size()) return before;
    const float after = chordAfter(index);
    // Chords of 1 and 3 give 1.5. Chords of opposite sign, or a level one, give 0, which also
    // keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Codec<AnimationCurve>::Transfer(Fields& fields, AnimationCurve& curve) {
    const auto print = [](const AnimationCurve& printed) {
        std::string text;
        for (const auto& [time, value, before, after] : printed._keys) {
            // All four numbers are written, so slopes that were worked out are read back as given
            // ones.
            text += fmt::format("{}{} {} {} {}", text.empty() ? "" : ", ", time, value, before, after);
        }
        return text;
    };
    fields.AsText(curve, "a curve (\"time value, time value\", in order of time)", AnimationCurve::Parse, print);
}

}  // namespace Engine
