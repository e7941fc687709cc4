#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/tables/DataManager.h"

namespace Testing {

/// Loads a test's own tables into the DataManager, by resource path. Every table that is not given is empty, except for
/// the unit abbreviations, which are the shipped ones. As in a file, the second line of each text is for notes.
inline void LoadTestTables(const std::map<std::string, std::string>& tables = {}) {
    const auto source = [&tables](const std::string& path) -> std::optional<std::string> {
        if (const auto given = tables.find(path); given != tables.end()) return given->second;
        if (path == "CSV/Units") return Velmora::CSVLoader::ReadShippedTable(path);
        return "header\nnotes";
    };
    Velmora::DataManager::Instance().Initialize(Velmora::EventTheme::MainMap, Velmora::CSVLoader(source));
}

}  // namespace Testing
