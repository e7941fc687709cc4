/*
 * Finds an object by searching the current world's tree for a component with a matching key.
 */
#include "ui/indicators/GameObjectIndicator.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace Velmora {
namespace {
const Engine::Registered<GameObjectIndicator> registered;
}

void GameObjectIndicator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("key", _key);
}

Engine::Object* GameObjectIndicator::FindGameObjectWithKey(std::string_view key) {
    const Engine::Object& root = Engine::World::Current().Root();
    // No index is kept, so each lookup walks the tree. With duplicate keys the first one found
    // wins, and null means that none matched.
    for (const auto* indicator : root.GetComponentsInChildren<GameObjectIndicator>(Engine::Search::IncludeInactive)) {
        if (indicator->_key == key) return &indicator->GetObject();
    }
    return nullptr;
}

}  // namespace Velmora
