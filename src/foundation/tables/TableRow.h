#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/tables/CSVTable.h"

namespace Velmora {

/// Converts the cells of one data line. A column that the table lacks leaves its target as it is; a cell that does not
/// convert is a TableError that says where it stands.
class TableRow {
public:
    TableRow(std::string_view path, const CSVTable& table, const CSVRecord& record)
        : _path(path), _table(table), _record(record) {}

    const std::vector<std::string>& Columns() const { return _table.Headers(); }

    void Read(std::string_view column, std::string& target) const;
    void Read(std::string_view column, int& target) const;
    void Read(std::string_view column, double& target) const;

    /// Any whole number is taken, named or not.
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Read(std::string_view column, Enum& target) const {
        int value = static_cast<int>(target);
        Read(column, value);
        target = static_cast<Enum>(value);
    }

    /// For sentences, which write '^' where they need a comma.
    void ReadProse(std::string_view column, std::string& target) const;

private:
    [[noreturn]] void Reject(std::string_view column, std::string_view expected) const;

    std::string_view _path;
    const CSVTable& _table;
    const CSVRecord& _record;
};

}  // namespace Velmora
