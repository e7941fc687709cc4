/*
 * Reads numbers strictly out of text and cuts text into views. Each parser goes through one
 * template, which trims the text and then demands that std::from_chars uses up all that is left.
 */
#include "foundation/numbers/NumberParsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Velmora {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of
    // being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    // Commas are dropped only before the point or exponent: "1,234.5" is read as 1234.5, while
    // "1.2,3" fails.
    std::string ungrouped(text.substr(0, text.find_first_of(".eE")));
    const std::string_view rest = text.substr(ungrouped.size());
    std::erase(ungrouped, ',');

    const std::optional<double> value = Parse<double>(ungrouped.append(rest));
    // std::from_chars also accepts "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    // For blank text the search gives npos, and npos + 1 wraps to 0, leaving an empty view.
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace Velmora
