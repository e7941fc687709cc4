/*
 * Reads the open dialogs and the player's save directly from the game's managers, either of which
 * may not exist yet.
 */
#include "playtest/GameState.h"

#include <stdexcept>

#include "engine/fields/Json.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"
#include "ui/dialog/UIManager.h"

namespace Playtest::GameState {

std::vector<int> OpenDialogs() {
    std::vector<int> ids;
    // Before the manager exists no dialog can be open, so the list is empty and nothing is thrown.
    if (const Velmora::UIManager* manager = Velmora::UIManager::Existing()) {
        for (const auto& dialog : manager->OpenDialogs()) ids.push_back(static_cast<int>(dialog->DialogId()));
    }
    return ids;
}

std::string SaveText() {
    const Velmora::GameManager* game = Velmora::GameManager::Existing();
    if (game == nullptr || !game->HasUserData()) throw std::runtime_error("the save is not loaded yet");
    return Engine::ToJson(game->GetUserData());
}

}  // namespace Playtest::GameState
