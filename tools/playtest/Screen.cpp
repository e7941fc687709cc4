/*
 * Finds out where a tap would land and which texts are drawn, by asking the event system and the
 * canvas walk. Pixels are turned into world positions for the raycast and back again for the
 * answers.
 */
#include "playtest/Screen.h"

#include "engine/canvas/Screen.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/text/Text.h"
#include "playtest/ScenePaths.h"

namespace Playtest::Screen {
namespace {

using Engine::EventSystem;
using Engine::Object;

// Only the first hit counts, so an object covered by another one fails. A hit on something inside
// the object, such as a button's label, counts as its own.
bool TapLandsOn(const Object& object, glm::vec2 pixel) {
    const std::vector<Object*> hits = EventSystem::Instance().RaycastAll(Engine::Screen::WindowToWorld().Point(pixel));
    return !hits.empty() && hits.front()->IsWithin(object);
}

}  // namespace

glm::vec2 CentreOf(const Object& object) {
    const glm::vec2 centre = Engine::Screen::WorldToWindow().Point(object.Transform().WorldBounds().Center());
    if (TapLandsOn(object, centre)) return centre;
    for (const EventSystem::ClickTarget& target : EventSystem::Instance().ReachableClickTargets()) {
        if (target.object == &object) return target.windowPosition;
    }
    // Nothing of the object can be tapped, so this is its plain centre, where a tap reaches
    // whatever covers it. IsReachable tests for this case.
    return centre;
}

bool IsReachable(const Object& object) {
    return TapLandsOn(object, CentreOf(object));
}

std::vector<const Object*> ReachableButtons() {
    std::vector<const Object*> buttons;
    for (const EventSystem::ClickTarget& target : EventSystem::Instance().ReachableClickTargets()) {
        buttons.push_back(target.object);
    }
    return buttons;
}

std::vector<ShownText> Texts() {
    std::vector<ShownText> texts;
    Engine::CanvasWalk walk;
    for (const Engine::PlacedGraphic& placed : walk.Visible()) {
        const auto* text = dynamic_cast<const Engine::Text*>(placed.graphic);
        if (text == nullptr || text->GetText().empty()) continue;
        texts.push_back({ScenePaths::Of(text->GetObject()), text->GetText()});
    }
    return texts;
}

}  // namespace Playtest::Screen
