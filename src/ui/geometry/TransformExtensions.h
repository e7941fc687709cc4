#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// Finding and removing what lies below an object, and setting the margins of a stretched one.
namespace Velmora::TransformExtensions {

/// The children go at the end of the frame.
void DestroyAllChild(Engine::Object& parent);
/// The children are hidden and have left `parent` when this returns.
void DestroyImmediateAllChild(Engine::Object& parent);

/// Disables every `T` on `root` and below it at once, and destroys it at the end of the frame.
template <class T>
void RemoveComponentInAllChilds(Engine::Object& root) {
    root.ForEachComponent<T>(Engine::Search::IncludeInactive, [](T& component) {
        component.SetEnabled(false);
        component.DestroyComponent();
    });
}

/// The children whose names contain `name`.
std::vector<Engine::Object*> GetChildsLikeName(const Engine::Object& parent, std::string_view name);
/// The same among `root` and all below it.
std::vector<Engine::Object*> GetChildsLikeNameInAllChilds(Engine::Object& root, std::string_view name);
/// The same, by the number after the first "_" of each name. Throws for a name without one.
std::map<int, Engine::Object*> GetChildsOrderListLikeNameInAllChilds(Engine::Object& root, std::string_view name);

void SetLeft(Engine::RectTransform& trans, float left);
void SetRight(Engine::RectTransform& trans, float right);
void SetTop(Engine::RectTransform& trans, float top);
void SetBottom(Engine::RectTransform& trans, float bottom);

}  // namespace Velmora::TransformExtensions
