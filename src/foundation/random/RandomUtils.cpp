/*
 * Draws a number from a text that may name a range, and makes random strings, both from the shared
 * Platform::Random.
 */
#include "foundation/random/RandomUtils.h"

#include <stdexcept>

#include <fmt/core.h>

#include "foundation/numbers/NumberParsing.h"

namespace Velmora::RandomUtils {

float GetRandomNumber(std::string_view randomNumberStr) {
    const auto parse = [randomNumberStr](std::string_view part) {
        // The message quotes the whole text, not just the part that failed.
        if (const std::optional<double> number = ParseDouble(part)) return static_cast<float>(*number);
        throw std::invalid_argument(fmt::format("\"{}\" is neither a number nor a range", randomNumberStr));
    };

    const std::vector<std::string_view> parts = Split(randomNumberStr, '|');
    if (parts.size() != 2) return parse(parts.front());
    return Platform::Use<Platform::Random>().Range(parse(parts.front()), parse(parts.back()));
}

std::string GenerateRandomString(int length) {
    constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    Platform::Random& random = Platform::Use<Platform::Random>();
    // The alphabet has 36 characters, so the draw below must leave out its upper end. A length of
    // zero or less gives an empty text.
    std::string text;
    while (std::ssize(text) < length) text += Alphabet[random.Range(0, static_cast<int>(Alphabet.size()))];
    return text;
}

}  // namespace Velmora::RandomUtils
