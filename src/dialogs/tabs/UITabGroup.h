#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora {

class UITab;

/// A strip of tabs, of which one is active.
class UITabGroup : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `onTabSelect` hears only of changes, so not of the default.
    void Setup(std::function<void(int)> onTabSelect, int defaultSelectIndex);
    int ActiveTabIndex() const { return _activeTabIndex; }

private:
    void OnTabSelect(int selectIndex);
    void RefreshTabs();

    std::vector<Engine::Handle<UITab>> _tabs;
    int _activeTabIndex = 0;
    std::function<void(int)> _onTabSelect;
};

}  // namespace Velmora
