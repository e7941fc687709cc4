/*
 * Makes a folder with a unique name under the system's temporary one, and deletes it at the end.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Files.h"

namespace Platform {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "orlamund-XXXXXX") {
    // Replaces the six X in place, so `_path` then holds the real name.
    if (mkdtemp(_path.data()) == nullptr) ThrowFileError("create", _path);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal passes silently.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::operator/(std::string_view name) const {
    return std::filesystem::path(_path) / name;
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view content) const {
    const std::string path = *this / name;
    // The name may have folders in it: for "a/b.txt", "a" is made first.
    Files::CreateFolder(std::filesystem::path(path).parent_path());
    Files::Replace(path, content);
    return path;
}

}  // namespace Platform
