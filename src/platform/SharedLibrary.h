#pragma once

#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform {

/// A shared library that the program opens while it runs instead of linking it, so that the loader does not map and
/// relocate it, and all that it needs, before main. It stays open until the process ends.
class SharedLibrary {
public:
    /// Opens it by a name that the loader searches for, or by a path, with all of its functions bound. While another
    /// thread opens it, this waits for that. Throws std::runtime_error with the loader's reason.
    explicit SharedLibrary(const std::string& name);

    /// Points `function` at the library's function of that name. Throws std::runtime_error naming both when the
    /// library has none.
    template <class Function>
    void Find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(FindSymbol(name));
    }

    /// Opens the libraries one after another on a thread of its own, which the result joins when it is destroyed. What
    /// cannot be opened is left for whoever needs it to report.
    [[nodiscard]] static std::jthread OpenAside(std::vector<std::string> names);

    /// The path of a file in the folder of the running program.
    static std::string BesideProgram(std::string_view file);

private:
    void* FindSymbol(const char* name) const;

    std::string _name;
    void* _handle;
};

}  // namespace Platform
