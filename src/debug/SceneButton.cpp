/*
 * Subscribes to the button at creation and loads the named scene on a click.
 */
#include "debug/SceneButton.h"

#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"

namespace Velmora {
namespace {

const Engine::Registered<SceneButton> registered;

}  // namespace

void SceneButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("scene", _scene);
}

void SceneButton::OnCreate() {
    GetObject().RequireComponent<Engine::Button>().OnClick.Subscribe(*this, [this] {
        Engine::World& world = Engine::World::Current();
        // Tested at each click and not once, so a scene that has been unloaded since can be loaded
        // again.
        if (!world.IsSceneLoaded(_scene)) world.LoadScene(_scene);
    });
}

}  // namespace Velmora
