#pragma once

#include "engine/scene/Object.h"

/// The bounds of an object together with all below it, active or not.
namespace Velmora::UGUIMathf {

Engine::Rect calculateWorldBounds(const Engine::Object& object);
/// In the space of `relativeTo`, or of the world without one.
Engine::Rect calculateRelativeBounds(const Engine::Object* relativeTo, const Engine::Object& object);
/// In the space of its parent.
Engine::Rect calculateRelativeBounds(const Engine::Object& object);

}  // namespace Velmora::UGUIMathf
