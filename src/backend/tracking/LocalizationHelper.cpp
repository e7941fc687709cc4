/*
 * Builds preference keys, so that a value can be shared by the whole game or kept apart for a
 * scene: key "a" with the oldest scene "b" gives "unity_a_b".
 */
#include "backend/tracking/LocalizationHelper.h"

#include <fmt/core.h>

#include "engine/scene/World.h"

namespace KorbEventSystem::Utils::LocalizationHelper {
namespace {

std::string OldestSceneName() {
    Engine::World& world = Engine::World::Current();
    for (const auto& scene : world.Root().Children()) {
        if (scene.get() != &world.Persistent()) return scene->Name();
    }
    // With only the persistent scene loaded, the key ends in a bare underscore.
    return {};
}

}  // namespace

std::string GetCurrenLevelKey(std::string_view key, bool isCommonData) {
    return isCommonData ? std::string(key) : fmt::format("unity_{}_{}", key, OldestSceneName());
}

}  // namespace KorbEventSystem::Utils::LocalizationHelper
