#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace Velmora {

/// Reads any comma-separated file as a plain grid of cells, with no header. A cell outside it is std::out_of_range.
class CsvController : public Engine::Singleton<CsvController> {
public:
    /// A file that cannot be opened leaves the grid empty.
    void loadFile(const std::string& path, const std::string& fileName);
    const std::string& getString(std::size_t row, std::size_t col) const { return _arrayData.at(row).at(col); }
    /// Throws std::invalid_argument for a cell that is no whole number.
    int getInt(std::size_t row, std::size_t col) const;

private:
    std::vector<std::vector<std::string>> _arrayData;
};

}  // namespace Velmora
