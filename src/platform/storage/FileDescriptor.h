#pragma once

#include <string>

namespace Platform {

/// An open file, closed when this dies.
class FileDescriptor {
public:
    /// Takes the flags of open(2). Throws std::system_error.
    FileDescriptor(const std::string& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Throws errno as a std::system_error that reads "cannot <verb> <path>: <reason>".
[[noreturn]] void ThrowFileError(const char* verb, const std::string& path);

}  // namespace Platform
