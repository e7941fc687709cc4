/*
 * Ties an open file to the life of an object and turns errno into exceptions.
 */
#include "platform/storage/FileDescriptor.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace Platform {

// Programs started by this process do not inherit the descriptor; a file created here belongs to
// its owner alone.
FileDescriptor::FileDescriptor(const std::string& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (_descriptor < 0) ThrowFileError("open", path);
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

void ThrowFileError(const char* verb, const std::string& path) {
    // Taken first, as building the message may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), fmt::format("cannot {} {}", verb, path));
}

}  // namespace Platform
