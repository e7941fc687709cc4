/*
 * Finds screen objects by path and answers, for three kinds of button, whether one can be tapped
 * and which event its tap raises. IsInteractable goes by the kind it is given, while ClickEventOf
 * probes the element itself, so on an object with several such components the two may look at
 * different ones. GetPath works the other way round and turns an object into a path.
 */
#include "guide/GuideTargets.h"

#include "engine/canvas/input/Button.h"
#include "engine/scene/World.h"
#include "ui/buttons/NonDrawingGraphic.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

template <class Clickable>
bool HasInteractable(const Engine::Object& element) {
    const Clickable* clickable = element.GetComponent<Clickable>();
    return clickable && clickable->Interactable();
}

}  // namespace

std::span<const Engine::EnumName> EnumNames(UiClickElementType) {
    static constexpr Engine::EnumName Names[] = {
        {"Button", UiClickElementType::Button},
        {"UIButtonPro", UiClickElementType::UIButtonPro},
        {"NonDrawingGraphic", UiClickElementType::NonDrawingGraphic},
    };
    // The table is static, so the returned span stays valid after the call.
    return Names;
}

Engine::Object* GuideTargets::FindShown(std::string_view path) {
    Engine::Object* object = Engine::World::Current().Find(path);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

bool GuideTargets::IsInteractable(const Engine::Object& element, UiClickElementType type) {
    switch (type) {
        case UiClickElementType::Button:
            return HasInteractable<Engine::Button>(element);
        case UiClickElementType::UIButtonPro:
            return HasInteractable<UIButtonPro>(element);
        case UiClickElementType::NonDrawingGraphic:
            return HasInteractable<NonDrawingGraphic>(element);
    }
    // Reached only by a value outside the enum, as each named kind returns above.
    return false;
}

Engine::Handle<Engine::Event<>> GuideTargets::ClickEventOf(const Engine::Object& element) {
    // The order matters when an object carries several of these: Button wins over UIButtonPro, and
    // that over NonDrawingGraphic.
    if (auto* button = element.GetComponent<Engine::Button>()) return {button->OnClick, *button};
    if (auto* button = element.GetComponent<UIButtonPro>()) return {button->onClick, *button};
    if (auto* area = element.GetComponent<NonDrawingGraphic>()) return {area->onClick, *area};
    return {};
}

std::string GuideEditorTool::GetPath(const Engine::Object* root, const Engine::Object* child) {
    if (!root || !child || child == root) return {};
    if (!child->IsWithin(*root)) return child->Path();
    // Climbs to root and joins the names on the way back, leaving out root's own. For C below B
    // below root, the parent call gives "B" and the result is "B/C". For B itself the parent is
    // root, so the name stands alone.
    const std::string above = GetPath(root, child->Parent());
    return above.empty() ? child->Name() : above + "/" + child->Name();
}

}  // namespace Velmora
