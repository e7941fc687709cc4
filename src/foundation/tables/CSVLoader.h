#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/tables/CSVTable.h"

namespace Velmora {

/// A table that is missing or malformed. The message names its path and, where there is one, the line and column.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view path, std::string_view problem);
    TableError(std::string_view path, int line, std::string_view column, std::string_view problem);
};

/// Reads comma-separated tables. The first line names the columns and the second is free for notes on them. There is
/// no quoting and no trimming. Every failure is a TableError.
class CSVLoader {
public:
    /// Gives the text behind a resource path such as "CSV/Units", or nothing when there is none.
    using Source = std::function<std::optional<std::string>(const std::string& path)>;

    /// The source of the tables that the game ships with.
    static std::optional<std::string> ReadShippedTable(const std::string& path);

    explicit CSVLoader(Source source = ReadShippedTable) : _source(std::move(source)) {}

    CSVTable LoadCSV(const std::string& path) const;
    /// `path` only serves to name the table in an error.
    static CSVTable LoadCSVFromContent(std::string_view content, std::string_view path = "table");

private:
    Source _source;
};

}  // namespace Velmora
