/*
 * Turns the text cells of one CSV line into typed values. An absent column returns before the
 * target is touched, and a cell that does not parse goes to Reject, which throws before the target
 * is assigned.
 */
#include "foundation/tables/TableRow.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/numbers/NumberParsing.h"
#include "foundation/tables/CSVLoader.h"

namespace Velmora {

void TableRow::Read(std::string_view column, std::string& target) const {
    if (const auto cell = _record.GetField(column)) target = *cell;
}

void TableRow::Read(std::string_view column, int& target) const {
    const auto cell = _record.GetField(column);
    if (!cell) return;
    const std::optional<int> value = ParseInt(*cell);
    if (!value) Reject(column, "a whole number");
    target = *value;
}

void TableRow::Read(std::string_view column, double& target) const {
    const auto cell = _record.GetField(column);
    if (!cell) return;
    const std::optional<double> value = ParseDouble(*cell);
    if (!value) Reject(column, "a number");
    target = *value;
}

void TableRow::ReadProse(std::string_view column, std::string& target) const {
    Read(column, target);
    // This runs on whatever the target holds, so a default kept for a missing column has its '^'
    // replaced too.
    std::ranges::replace(target, '^', ',');
}

void TableRow::Reject(std::string_view column, std::string_view expected) const {
    throw TableError(_path, _record.Line(), column,
                     fmt::format("\"{}\" is not {}", *_record.GetField(column), expected));
}

}  // namespace Velmora
