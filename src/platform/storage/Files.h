#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// Whole files. Failures throw std::system_error, whose message names the file.
namespace Platform::Files {

/// False only when it is certain that nothing is there, so a file that cannot be reached never passes for a missing
/// one.
bool Exists(const std::string& path);

std::string Read(const std::string& path);

/// `size` bytes from `offset` on; fewer only where the file ends.
std::string ReadPart(const std::string& path, std::size_t offset, std::size_t size);

/// Writes a temporary file beside `path`, syncs it and renames it into place, so that whatever happens `path` holds the
/// old content or the new, never a mix. Only its owner may read the file.
void Replace(const std::string& path, std::string_view content);

/// Takes the place of whatever is at `to`.
void Rename(const std::string& from, const std::string& to);

/// Creates the folder and any missing parents.
void CreateFolder(const std::string& path);

/// The steps of Replace, in order.
enum class Step { Create, Write, Sync, Rename, SyncFolder };

/// An optional service that is told before each step of Replace, on the writing thread. Throwing fails the step.
struct Monitor {
    std::function<void(Step step, const std::string& path)> beforeStep;
};

}  // namespace Platform::Files
