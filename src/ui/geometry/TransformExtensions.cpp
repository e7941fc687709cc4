/*
 * Clears the children of an object, finds objects by part of their name, and sets the edge offsets
 * of a rectangle. The searches return plain pointers that do not own the objects.
 */
#include "ui/geometry/TransformExtensions.h"

#include <string>

#include "engine/scene/World.h"

namespace Velmora::TransformExtensions {
namespace {

using Engine::Object;
using Engine::RectTransform;

bool IsNamedLike(const Object& object, std::string_view name) {
    return object.Name().find(name) != std::string::npos;
}

void CollectLikeName(Object& object, std::string_view name, std::vector<Object*>& found) {
    if (IsNamedLike(object, name)) found.push_back(&object);
    for (const auto& child : object.Children()) CollectLikeName(*child, name, found);
}

}  // namespace

void DestroyAllChild(Object& parent) {
    for (const auto& child : parent.Children()) child->Destroy();
}

void DestroyImmediateAllChild(Object& parent) {
    while (parent.ChildCount() > 0) {
        Object& child = parent.Child(0);
        child.SetActive(false);
        // Moving the child away is what lowers the count and ends the loop, so the parent is empty
        // on return. The child is deactivated first, so it is not active under its new parent.
        child.SetParent(Engine::World::Current().Persistent());
        child.Destroy();
    }
}

std::vector<Object*> GetChildsLikeName(const Object& parent, std::string_view name) {
    std::vector<Object*> found;
    for (const auto& child : parent.Children()) {
        if (IsNamedLike(*child, name)) found.push_back(child.get());
    }
    return found;
}

std::vector<Object*> GetChildsLikeNameInAllChilds(Object& root, std::string_view name) {
    std::vector<Object*> found;
    CollectLikeName(root, name, found);
    return found;
}

std::map<int, Object*> GetChildsOrderListLikeNameInAllChilds(Object& root, std::string_view name) {
    std::map<int, Object*> found;
    for (Object* object : GetChildsLikeNameInAllChilds(root, name)) {
        const std::string& fullName = object->Name();
        // The number follows the first underscore: "Slot_12" gives 12. Without an underscore, npos
        // + 1 wraps to 0 and the whole name is parsed; std::stoi throws if no number is there. For
        // equal numbers, emplace keeps the object found first, parents before their children.
        found.emplace(std::stoi(fullName.substr(fullName.find('_') + 1)), object);
    }
    return found;
}

void SetLeft(RectTransform& trans, float left) {
    trans.SetOffsetMin({left, trans.OffsetMin().y});
}

void SetRight(RectTransform& trans, float right) {
    // The inset is negated because the maximum offset points outwards: an inset of 10 is stored as
    // -10.
    trans.SetOffsetMax({-right, trans.OffsetMax().y});
}

void SetTop(RectTransform& trans, float top) {
    trans.SetOffsetMax({trans.OffsetMax().x, -top});
}

void SetBottom(RectTransform& trans, float bottom) {
    trans.SetOffsetMin({trans.OffsetMin().x, bottom});
}

}  // namespace Velmora::TransformExtensions
