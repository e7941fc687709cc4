#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/fields/Fields.h"

namespace Engine {

struct XmlElement;

/// Finds the game's text assets by resource path: a file's path below assets/, without its extension.
class Assets : public Singleton<Assets> {
public:
    Assets();

    /// Files in `folder` hide those of the same path in the folders mounted before.
    void Mount(std::string folder);
    void Unmount(const std::string& folder) { std::erase(_folders, folder); }

    bool Exists(std::string_view path, std::string_view extension) const;
    std::optional<std::string> ReadText(std::string_view path, std::string_view extension) const;
    /// The resource paths of all such files in a folder and below it, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// Throws `FieldError` for a missing or malformed file.
    XmlElement LoadXml(std::string_view path) const;

    /// Reads the root element of an XML asset into a described record. Throws `FieldError` with file and line.
    template <class T>
    void Load(std::string_view path, T& record) const {
        LoadField(path, Field(record));
    }

private:
    void LoadField(std::string_view path, const Field& field) const;
    std::optional<std::string> Locate(std::string_view path, std::string_view extension) const;

    std::vector<std::string> _folders;
};

}  // namespace Engine
