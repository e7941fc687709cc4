/*
 * Searches an ordered list of folders for a file and reads it as text, as XML or into a described
 * record. The folder mounted last is searched first and the platform's assets folder last; Locate
 * takes the first hit, so a mounted file hides its namesakes.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/fields/Xml.h"
#include "platform/Paths.h"

namespace Engine {

Assets::Assets() : _folders{Platform::AssetsFolder()} {}

void Assets::Mount(std::string folder) {
    _folders.insert(_folders.begin(), std::move(folder));
}

bool Assets::Exists(std::string_view path, std::string_view extension) const {
    return Locate(path, extension).has_value();
}

// An empty file answers an empty string; nullopt means that no folder has the file.
std::optional<std::string> Assets::ReadText(std::string_view path, std::string_view extension) const {
    const std::optional<std::string> file = Locate(path, extension);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    // The set drops the duplicates of a path that several folders hold, and sorts.
    std::set<std::string> paths;
    for (const std::string& root : _folders) {
        // With an error code, a folder that a root lacks gives an empty loop instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / folder, missing)) {
            if (entry.path().extension() != extension) continue;
            // Below the root "assets", the file "assets/Prefabs/Star.xml" becomes "Prefabs/Star".
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

XmlElement Assets::LoadXml(std::string_view path) const {
    std::string file = fmt::format("{}.xml", path);
    const std::optional<std::string> text = ReadText(path, ".xml");
    if (!text) throw FieldError(file + ": there is no such asset");
    return ParseXml(*text, std::move(file));
}

void Assets::LoadField(std::string_view path, const Field& field) const {
    ReadXml(LoadXml(path), field);
}

std::optional<std::string> Assets::Locate(std::string_view path, std::string_view extension) const {
    for (const std::string& folder : _folders) {
        std::string file = fmt::format("{}/{}{}", folder, path, extension);
        std::error_code missing;
        if (std::filesystem::is_regular_file(file, missing)) return file;
    }
    return std::nullopt;
}

}  // namespace Engine
