#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

/// Names for the active objects that tell them all apart. A path runs from the top of a scene; the second and later
/// active siblings of one name are "Name[2]", "Name[3]" and so on.
namespace Playtest::ScenePaths {

std::string Of(const Engine::Object& object);

/// The active object with that path, or else the only one whose path ends so; "(Clone)" may be left out. Null when
/// there is none. Throws std::runtime_error when there are several.
Engine::Object* Find(std::string_view path);

}  // namespace Playtest::ScenePaths
