/*
 * Reads, replaces and looks for whole files through POSIX calls, turning each reported failure
 * into an exception. Replace is the careful path: it writes and syncs a temporary file, renames it
 * over the target and then syncs the folder, announcing each step to a Monitor if there is one.
 * Reads and writes share the same habit of going on after a partial transfer or an interrupting
 * signal.
 */
#include "platform/storage/Files.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Service.h"
#include "platform/storage/FileDescriptor.h"

namespace Platform::Files {
namespace {

constexpr std::size_t ReadChunkSize = std::size_t{16} * 1024;

void Announce(Step step, const std::string& path) {
    if (const Monitor* monitor = TryUse<Monitor>()) monitor->beforeStep(step, path);
}

void WriteAll(const FileDescriptor& file, std::string_view content, const std::string& path) {
    // A write may take only part of the content, so what it took is cut from the front and the
    // rest goes round again.
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowFileError("write", path);
        }
    }
}

void WriteTemporary(const std::string& temporary, std::string_view content, const std::string& path) {
    Announce(Step::Create, path);
    // Truncating clears what an interrupted run left under this name; a symbolic link there makes
    // the open fail instead of being followed.
    const FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    Announce(Step::Write, path);
    WriteAll(file, content, temporary);
    Announce(Step::Sync, path);
    // Must come before the rename, or a power cut could leave the new name on the disk without its
    // content.
    if (fsync(file.Get()) != 0) ThrowFileError("sync", temporary);
}

/// A rename survives a power cut only once its folder is on the disk.
void SyncFolderOf(const std::string& path) {
    // Made absolute first, because a bare file name has no parent path to open.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    const FileDescriptor file(folder, O_RDONLY | O_DIRECTORY);
    const bool failed = fsync(file.Get()) != 0;
    if (failed && errno != EINVAL) ThrowFileError("sync", folder);  // EINVAL: this file system has no such thing.
}

/// Reads on into `content` from `filled` until it is full or the file ends, and gives how much of it is filled then.
std::size_t Fill(const FileDescriptor& file, std::string& content, std::size_t filled, const std::string& path) {
    while (filled < content.size()) {
        const ssize_t count = read(file.Get(), content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count > 0) {
            filled += count;
        } else if (errno != EINTR) {
            ThrowFileError("read", path);
        }
    }
    return filled;
}

}  // namespace

bool Exists(const std::string& path) {
    // Does not follow links, so a link whose target is gone still counts as something there.
    if (faccessat(AT_FDCWD, path.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) ThrowFileError("look for", path);
    return false;
}

std::string Read(const std::string& path) {
    const FileDescriptor file(path, O_RDONLY);
    struct stat status {};
    // One more byte than the file holds, so that the read that finds its end needs no room of its own.
    const std::size_t expected = fstat(file.Get(), &status) == 0 && status.st_size > 0 ? status.st_size + 1 : 0;
    // A size of 0 or none at all starts with 16 KiB. A buffer filled to the brim may mean that
    // more follows, so it doubles and reads on; a file of 100 bytes gets 101, fills 100 and is
    // done in one pass.
    std::string content(expected > 0 ? expected : ReadChunkSize, '\0');
    std::size_t filled = 0;
    while ((filled = Fill(file, content, filled, path)) == content.size()) content.resize(2 * filled);
    content.resize(filled);
    return content;
}

std::string ReadPart(const std::string& path, std::size_t offset, std::size_t size) {
    const FileDescriptor file(path, O_RDONLY);
    if (lseek(file.Get(), static_cast<off_t>(offset), SEEK_SET) < 0) ThrowFileError("seek in", path);
    std::string content(size, '\0');
    // Cuts the string to what was there: an offset beyond the end gives an empty one.
    content.resize(Fill(file, content, 0, path));
    return content;
}

void Replace(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    try {
        WriteTemporary(temporary, content, path);
        Announce(Step::Rename, path);
        Rename(temporary, path);
    } catch (...) {
        // Reached also when the monitor throws. The old content at `path` is still untouched then.
        unlink(temporary.c_str());
        throw;
    }
    // The new content is in place by now, so a failure from here on reaches the caller but undoes
    // nothing.
    Announce(Step::SyncFolder, path);
    SyncFolderOf(path);
}

void Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) ThrowFileError("rename", from);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw std::system_error(error, "cannot create the folder " + path);
}

}  // namespace Platform::Files
