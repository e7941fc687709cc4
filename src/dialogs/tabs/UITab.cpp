/*
 * Binds a button to its index in the group and switches its look. The tab doesn't change its own
 * look on a tap: it reports the index, and its owner then calls SetActiveState or SetIdleState.
 */
#include "dialogs/tabs/UITab.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/indicators/Switcher.h"

namespace Velmora {
namespace {

const Engine::Registered<UITab> registered;

}  // namespace

void UITab::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("tabButton", _tabButton);
    fields.Required("look", _look);
}

void UITab::Setup(int index, std::function<void(int)> onTabSelect) {
    _tabButton->Bind(*this, [index, onTabSelect = std::move(onTabSelect)] { onTabSelect(index); });
}

void UITab::SetActiveState() {
    _look->SetIsOn(true);
}

void UITab::SetIdleState() {
    _look->SetIsOn(false);
}

}  // namespace Velmora
