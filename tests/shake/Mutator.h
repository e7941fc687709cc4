#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/fields/Json.h"
#include "platform/Random.h"

namespace Testing::Shake {

/// Makes spoiled copies of good input. One seed gives one series of them.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    /// Flips, cuts and repeats a few bytes, and puts in awkward numbers and some of `words`.
    std::string Bytes(std::string text, std::span<const std::string_view> words = {});

    /// Changes that many values, also within JSON that is held as a text. Most keep their type, so that the result gets
    /// past the reader and into the code behind it.
    std::string Values(const std::string& json, int count);

    /// Either of the two.
    std::string Json(const std::string& json);

private:
    size_t Below(size_t limit);
    void ChangeOneValue(Engine::JsonValue& root);
    void ChangeWithinItsType(Engine::JsonValue& value);
    std::string ChangedText(const std::string& text);

    Platform::Random _random;
};

}  // namespace Testing::Shake
