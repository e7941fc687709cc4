/*
 * Turns the text behind a path into a CSVTable. The text is cut into numbered lines: the first
 * gives the headers, the second is skipped, and each later one becomes a record. The numbers
 * follow the file rather than the list of lines, so an error points at the right place even after
 * blank lines.
 */
#include "foundation/tables/CSVLoader.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "foundation/numbers/NumberParsing.h"

namespace Velmora {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineEnds = "\r\n";
constexpr std::size_t FirstDataLine = 2;

// The text is a view into the content, which has to outlive the line.
struct Line {
    int number;
    std::string_view text;
};

/// Any two line-end characters in a row count as one. That covers CR LF, and lets one blank line stand between rows.
std::vector<Line> SplitLines(std::string_view content) {
    if (content.starts_with(ByteOrderMark)) content.remove_prefix(ByteOrderMark.size());
    // For content made up of line ends alone, the search gives npos, and adding 1 wraps it to 0,
    // which leaves nothing to split.
    content = content.substr(0, content.find_last_not_of(LineEnds) + 1);

    std::vector<Line> lines;
    for (int number = 1; !content.empty();) {
        const std::string_view text = content.substr(0, content.find_first_of(LineEnds));
        if (!text.empty() || !lines.empty()) lines.push_back({number, text});
        content.remove_prefix(text.size());

        const std::string_view end = content.substr(0, std::min<std::size_t>(2, content.find_first_not_of(LineEnds)));
        number += end == LineEnds ? 1 : static_cast<int>(end.size());
        content.remove_prefix(end.size());
    }
    return lines;
}

CSVRecord CreateRecord(const std::vector<std::string>& headers, const Line& line, std::string_view path) {
    const std::vector<std::string_view> cells = Split(line.text, ',');
    // Surplus cells are ignored. With five headers and three cells, the error names headers[3],
    // the first column left without a cell.
    if (cells.size() < headers.size()) {
        throw TableError(path, line.number, headers[cells.size()], "the line ends before this column");
    }

    CSVRecord record(line.number);
    for (std::size_t column = 0; column < headers.size(); ++column) record.AddField(headers[column], cells[column]);
    return record;
}

}  // namespace

TableError::TableError(std::string_view path, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", path, problem)) {}

TableError::TableError(std::string_view path, int line, std::string_view column, std::string_view problem)
    : TableError(fmt::format("{}, line {}, column \"{}\"", path, line, column), problem) {}

std::optional<std::string> CSVLoader::ReadShippedTable(const std::string& path) {
    return Engine::Assets::Instance().ReadText(path, ".csv");
}

CSVTable CSVLoader::LoadCSV(const std::string& path) const {
    const std::optional<std::string> content = _source(path);
    if (!content) throw TableError(path, "there is no such table");
    return LoadCSVFromContent(*content, path);
}

CSVTable CSVLoader::LoadCSVFromContent(std::string_view content, std::string_view path) {
    const std::vector<Line> lines = SplitLines(content);
    // A header and a notes line alone are enough and give a table with no records.
    if (lines.size() < FirstDataLine) throw TableError(path, "a table starts with a header line and a line of notes");

    CSVTable table;
    for (const std::string_view header : Split(lines.front().text, ',')) table.AddHeaders(header);
    for (std::size_t index = FirstDataLine; index < lines.size(); ++index) {
        table.AddRecord(CreateRecord(table.Headers(), lines[index], path));
    }
    return table;
}

}  // namespace Velmora
