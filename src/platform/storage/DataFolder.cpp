/*
 * Chooses the folder for a player's files and claims it with a lock on its open descriptor, which
 * holds until the descriptor is closed.
 */
#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/storage/Files.h"

namespace Platform {
namespace {

std::string Created(const std::string& path) {
    Files::CreateFolder(path);
    return std::filesystem::absolute(path);
}

}  // namespace

std::string DataFolder::DefaultPath() {
    // A relative path counts as unset, and the choice falls to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::string(dataHome) + "/orlamund";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::string(home) + "/.local/share/orlamund";
    }
    throw std::runtime_error("there is no home folder to keep the save in; name a folder with --data-dir");
}

// The order of the fields matters: the path is created and made absolute before the descriptor
// opens it.
DataFolder::DataFolder(const std::string& path) : _path(Created(path)), _folder(_path, O_RDONLY | O_DIRECTORY) {
    // Does not wait for another holder but fails at once with EWOULDBLOCK.
    if (flock(_folder.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK) throw std::runtime_error("the game is already running with the data folder " + _path);
    ThrowFileError("lock", _path);
}

}  // namespace Platform
