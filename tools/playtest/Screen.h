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

/// The pixel at the centre of an object, or at some distance from it in the units of the design.
glm::vec2 CentreOf(const Engine::Object& object, glm::vec2 offset = {});

/// Whether a tap at the object's centre lands on it or on something within it.
bool IsReachable(const Engine::Object& object);

/// Whatever answers to a tap and would get one now.
std::vector<const Engine::Object*> ReachableButtons();

/// The texts that are drawn on the screen, also those that a dialog lies over.
std::vector<ShownText> Texts();

}  // namespace Playtest::Screen
