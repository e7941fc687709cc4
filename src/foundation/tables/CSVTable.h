#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora {

/// One data line of a table: its cells by the names of their columns.
class CSVRecord {
public:
    explicit CSVRecord(int line = 0) : _line(line) {}

    /// The first cell under a repeated header wins.
    void AddField(std::string_view header, std::string_view value);
    std::optional<std::string_view> GetField(std::string_view header) const;
    /// Where the record stands in its file, counted from 1.
    int Line() const { return _line; }
    std::string ToString() const;

private:
    int _line;
    std::vector<std::pair<std::string, std::string>> _fields;
};

/// A comma-separated table as text: its column names and its data lines, both in file order.
class CSVTable {
public:
    const std::vector<std::string>& Headers() const { return _headers; }
    const std::vector<CSVRecord>& Records() const { return _records; }
    /// Throws std::out_of_range beyond the last record.
    const CSVRecord& GetRecord(std::size_t index) const { return _records.at(index); }

    void AddHeaders(std::string_view header) { _headers.emplace_back(header); }
    void AddRecord(CSVRecord record) { _records.push_back(std::move(record)); }

private:
    std::vector<std::string> _headers;
    std::vector<CSVRecord> _records;
};

}  // namespace Velmora
