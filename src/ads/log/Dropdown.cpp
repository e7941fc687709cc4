/*
 * Builds a list of buttons from texts, unfolds and folds it, and reports the chosen text. A choice
 * changes the label and raises the event, but adding options selects nothing.
 */
#include "ads/log/Dropdown.h"

#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace VoskUnityAdsHelper {
namespace {

const Engine::Registered<Dropdown> registered;

}  // namespace

void Dropdown::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("button", _button);
    fields.Required("label", _label);
    fields.Required("list", _list);
    fields.Required("item", _item);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const std::string& option : options) {
        Engine::Object& item = _list->Instantiate(*_item);
        item.SetName(option);
        // The copy is made visible whatever state the template item is in.
        item.SetActive(true);
        item.GetComponentInChildren<Engine::Text>()->SetText(option);
        // The text is captured by value, because the caller's list may change or be gone by the
        // time of the click.
        item.RequireComponent<Engine::Button>().OnClick.Subscribe(*this, [this, option] { Choose(option); });
    }
}

void Dropdown::OnCreate() {
    _button->OnClick.Subscribe(*this, [this] { _list->SetActive(!_list->ActiveSelf()); });
}

void Dropdown::Choose(const std::string& option) {
    // The list is folded and the label set before the event, so observers find the dropdown in its
    // final state.
    _list->SetActive(false);
    _label->SetText(option);
    OnValueChanged.Raise(option);
}

}  // namespace VoskUnityAdsHelper
