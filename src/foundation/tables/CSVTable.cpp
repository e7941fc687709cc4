/*
 * Keeps a record's cells as copied pairs of header and text, and finds them by a linear search for
 * the exact name.
 */
#include "foundation/tables/CSVTable.h"

#include <fmt/core.h>

namespace Velmora {

void CSVRecord::AddField(std::string_view header, std::string_view value) {
    if (!GetField(header)) _fields.emplace_back(header, value);
}

// The view points into this record and must not outlive it.
std::optional<std::string_view> CSVRecord::GetField(std::string_view header) const {
    for (const auto& [name, cell] : _fields) {
        if (name == header) return cell;
    }
    return std::nullopt;
}

std::string CSVRecord::ToString() const {
    std::string text;
    for (const auto& [name, cell] : _fields) text += fmt::format(" [{}  {} ]", name, cell);
    return text;
}

}  // namespace Velmora
