#include "playtest/GameState.h"

#include <stdexcept>

#include "engine/fields/Json.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"

namespace Playtest::GameState {

std::vector<int> OpenDialogs() {
    // WIRE: the DialogID numbers of UIManager's open dialogs, oldest first (none while UIManager::Existing() is null).
    return {};
}

std::string SaveText() {
    const Velmora::GameManager* game = Velmora::GameManager::Existing();
    if (game == nullptr || !game->HasUserData()) throw std::runtime_error("the save is not loaded yet");
    return Engine::ToJson(game->GetUserData());
}

}  // namespace Playtest::GameState
