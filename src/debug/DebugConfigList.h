#pragma once

#include <vector>

#include "debug/DebugManager.h"

namespace Velmora {

/// The switches with their descriptions, for a tool that edits them. The game itself goes by DebugManager.
struct DebugConfigList {
    std::vector<DebugConfigModel> DebugConfig;

    /// Leaves one entry for each switch, in order and with its description. Each place keeps its value.
    void Tidy();
    /// Reading a list also tidies it.
    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
