/*
 * Loads one file at a time into a grid of copied strings and parses a cell only when a number is
 * asked for. Each load discards the grid before it, and with it the references that getString gave
 * out.
 */
#include "foundation/tables/CsvController.h"

#include <fstream>
#include <stdexcept>

#include "foundation/numbers/NumberParsing.h"

namespace Velmora {

void CsvController::loadFile(const std::string& path, const std::string& fileName) {
    _arrayData.clear();
    std::ifstream file(path + "/" + fileName);
    for (std::string line; std::getline(file, line);) {
        // The CR of a CR LF ending would otherwise stay on the last cell.
        if (line.ends_with('\r')) line.pop_back();
        const std::vector<std::string_view> cells = Split(line, ',');
        _arrayData.emplace_back(cells.begin(), cells.end());
    }
}

int CsvController::getInt(std::size_t row, std::size_t col) const {
    const std::string& cell = getString(row, col);
    if (const std::optional<int> value = ParseInt(cell)) return *value;
    throw std::invalid_argument("\"" + cell + "\" is no whole number");
}

}  // namespace Velmora
