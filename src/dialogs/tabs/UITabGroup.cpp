/*
 * Holds the active index for a row of tabs. Setup gives each tab its index and draws the default;
 * a tap then comes back through OnTabSelect, which updates the index and the looks before it tells
 * the listener.
 */
#include "dialogs/tabs/UITabGroup.h"

#include "dialogs/tabs/UITab.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<UITabGroup> registered;

}  // namespace

void UITabGroup::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("tabs", _tabs);
}

void UITabGroup::Setup(std::function<void(int)> onTabSelect, int defaultSelectIndex) {
    _onTabSelect = std::move(onTabSelect);
    _activeTabIndex = defaultSelectIndex;
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        _tabs[index]->Setup(index, Engine::WhileAlive(*this, [this](int tapped) { OnTabSelect(tapped); }));
    }
    RefreshTabs();
}

void UITabGroup::OnTabSelect(int selectIndex) {
    // A tap on the active tab ends here, so the listener doesn't repeat its work.
    if (selectIndex == _activeTabIndex) return;
    _activeTabIndex = selectIndex;
    RefreshTabs();
    // Called last, so a listener that reads ActiveTabIndex gets the new tab.
    _onTabSelect(selectIndex);
}

void UITabGroup::RefreshTabs() {
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        if (index == _activeTabIndex) {
            _tabs[index]->SetActiveState();
        } else {
            _tabs[index]->SetIdleState();
        }
    }
}

}  // namespace Velmora
