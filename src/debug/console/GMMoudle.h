#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"

namespace Velmora {

/// Runs the developer console's commands.
class GMMoudle : public Engine::Singleton<GMMoudle> {
public:
    static constexpr std::string_view NotFound = "Command Not Found!";

    GMMoudle() { Init(); }

    /// Runs one line, whatever its case, and gives the command's answer. Throws std::invalid_argument for a command
    /// that cannot run with the words given.
    std::string Call(std::string input) const;

private:
    using Handler = std::string (*)(std::span<const std::string_view> arguments);

    void Init();

    std::map<std::string_view, Handler> _methods;
};

}  // namespace Velmora
