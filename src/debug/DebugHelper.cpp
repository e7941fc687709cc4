/*
 * Ties the login response to the debug scene, checking the conditions afresh at each response.
 */
#include "debug/DebugHelper.h"

#include "debug/DebugManager.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/startup/GameManager.h"

namespace Velmora {
namespace {

const Engine::Registered<DebugHelper> registered;

}  // namespace

void DebugHelper::OnStart() {
    GameManager::Instance().onLoginResponse.Subscribe(*this, [](bool succeeded) {
        Engine::World& world = Engine::World::Current();
        // A repeated login comes here again, so without the last test the scene would load twice.
        if (!succeeded || !DebugManager::Instance().IsDebug() || world.IsSceneLoaded(DEBUG_SCENE_NAME)) return;
        world.LoadScene(DEBUG_SCENE_NAME);
    });
}

}  // namespace Velmora
