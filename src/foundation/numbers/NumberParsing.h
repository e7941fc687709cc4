#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Numbers are read the same in every locale. A sign and surrounding white space are allowed; anything else that is
// not part of the number, or a value out of range, gives no result.

namespace Velmora {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// Allows a decimal point, an exponent and commas between the whole digits. The result is always finite.
std::optional<double> ParseDouble(std::string_view text);

/// Without the white space at either end. It points into `text`.
std::string_view Trimmed(std::string_view text);

/// The pieces between the separators, empty ones included, so there is always at least one. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Velmora
