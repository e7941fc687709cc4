#pragma once

#include <string>

#include "platform/storage/FileDescriptor.h"

namespace Platform {

/// The folder that holds a player's files, claimed for as long as this lives so that two games never write one save.
/// The system lifts the claim however the process ends.
class DataFolder {
public:
    /// The game's folder under $XDG_DATA_HOME, or else under ~/.local/share.
    static std::string DefaultPath();

    /// Creates the folder if need be. Throws std::runtime_error if it cannot, or if another game has claimed it.
    explicit DataFolder(const std::string& path);

    /// Absolute.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
    FileDescriptor _folder;
};

}  // namespace Platform
