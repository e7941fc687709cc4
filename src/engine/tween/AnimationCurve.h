#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/fields/Fields.h"

namespace Engine {

/// A smooth line through keys, flat before the first and after the last.
///
/// It is written "0 0, 0.7 1.1, 1 1": a time and a value for each key, in order of time. The line never swings past
/// the keys, and two keys alone give a straight one. A third number sets the slope at a key; a third and a fourth set
/// the slopes before and after it. One number alone is a constant.
class AnimationCurve {
public:
    /// The constant 0.
    AnimationCurve() = default;

    static AnimationCurve Constant(float value);
    /// From (0, `from`) to (1, `to`).
    static AnimationCurve Linear(float from, float to);
    static std::optional<AnimationCurve> Parse(std::string_view text);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    friend struct Codec<AnimationCurve>;

    struct Key {
        float time = 0;
        float value = 0;
        float slopeBefore = 0;
        float slopeAfter = 0;
    };

    float SmoothSlopeAt(size_t index) const;

    std::vector<Key> _keys;
};

template <>
struct Codec<AnimationCurve> {
    static void Transfer(Fields& fields, AnimationCurve& curve);
};

}  // namespace Engine
