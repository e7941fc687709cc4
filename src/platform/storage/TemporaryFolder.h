#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// A new, empty folder that is removed with all it holds when this dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

    /// The path of something inside it.
    std::string operator/(std::string_view name) const;

    /// Writes a file inside it, making folders as needed, and returns the file's path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string _path;
};

}  // namespace Platform
