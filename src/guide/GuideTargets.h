#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/fields/Fields.h"

namespace Velmora {

enum class UiClickElementType { Button = 0, UIButtonPro = 1, NonDrawingGraphic = 2 };

std::span<const Engine::EnumName> EnumNames(UiClickElementType);

/// The objects of the game's screens that a tutorial looks at and taps for the player.
namespace GuideTargets {

/// The object at a path from the top of the scene; null when it is missing or hidden.
Engine::Object* FindShown(std::string_view path);
/// False when it has no component of that type.
bool IsInteractable(const Engine::Object& element, UiClickElementType type);
/// The click event of whichever kind of button it is, or an empty handle.
Engine::Handle<Engine::Event<>> ClickEventOf(const Engine::Object& element);

}  // namespace GuideTargets

namespace GuideEditorTool {

/// What a step writes to get from `root` to `child`: the whole path when `root` is not above it, and nothing when
/// either is missing.
std::string GetPath(const Engine::Object* root, const Engine::Object* child);

}  // namespace GuideEditorTool
}  // namespace Velmora
