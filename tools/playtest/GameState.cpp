#include "playtest/GameState.h"

#include <stdexcept>

namespace Playtest::GameState {

std::vector<int> OpenDialogs() {
    // WIRE: the DialogID numbers of UIManager's open dialogs, oldest first (none while UIManager::Existing() is null).
    return {};
}

std::string SaveText() {
    // WIRE: return the JSON of GameManager's UserData, once it is loaded.
    throw std::runtime_error("the player state is not loaded yet");
}

}  // namespace Playtest::GameState
