#pragma once

#include <string>
#include <vector>

/// What the tools read from the game itself rather than from its screen.
namespace Playtest::GameState {

/// The ids of the open dialogs, oldest first.
std::vector<int> OpenDialogs();

/// The player state as the save's JSON. Throws std::runtime_error until it is loaded.
std::string SaveText();

}  // namespace Playtest::GameState
