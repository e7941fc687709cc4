#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// What a player could see and touch right now.
namespace Playtest::Screen {

struct ShownText {
    std::string path;
    std::string text;
};

/// The pixel at the centre of an object. For a button that is partly scrolled away, the centre of what is left.
glm::vec2 CentreOf(const Engine::Object& object);

/// Whether a tap at that centre lands on it or on something within it.
bool IsReachable(const Engine::Object& object);

/// Whatever answers to a tap and would get one now.
std::vector<const Engine::Object*> ReachableButtons();

/// The texts that are drawn on the screen, also those that a dialog lies over.
std::vector<ShownText> Texts();

}  // namespace Playtest::Screen
