#include "platform/SharedLibrary.h"

#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>
#include <fmt/core.h>

namespace Platform {
namespace {

/// Every function is bound at once, so that one that is missing fails here rather than at its first call. The
/// library's names do not become the program's.
constexpr int Binding = RTLD_NOW | RTLD_LOCAL;

}  // namespace

SharedLibrary::SharedLibrary(const std::string& name) : _name(name), _handle(dlopen(name.c_str(), Binding)) {
    if (_handle != nullptr) return;
    const char* reason = dlerror();
    throw std::runtime_error(reason != nullptr ? reason : name + " cannot be opened");
}

void* SharedLibrary::FindSymbol(const char* name) const {
    dlerror();
    void* symbol = dlsym(_handle, name);
    if (symbol == nullptr) throw std::runtime_error(fmt::format("{} has no function {}", _name, name));
    return symbol;
}

std::jthread SharedLibrary::OpenAside(std::vector<std::string> names) {
    return std::jthread([names = std::move(names)] {
        for (const std::string& name : names) dlopen(name.c_str(), Binding);
    });
}

std::string SharedLibrary::BesideProgram(std::string_view file) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(file);
}

}  // namespace Platform
