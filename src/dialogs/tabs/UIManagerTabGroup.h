#pragma once

#include <functional>

#include "dialogs/tabs/UITabGroup.h"
#include "ui/indicators/MoneyAndDiamondBar.h"

namespace Velmora {

class UIManagerTab;

/// The cash tab and the officer tab, in that order.
class UIManagerTabGroup : public UITabGroup {
public:
    void Describe(Engine::Fields& fields) override;

    /// Selects the cash tab. `onTabSelect` hears only of later changes.
    void Setup(std::function<void(CurrencyTabType)> onTabSelect);
    CurrencyTabType CurrentSelectTabType() const { return static_cast<CurrencyTabType>(ActiveTabIndex()); }
    /// The selected tab never shows its red point.
    void RefreshRedPoints(bool cashOfferWaits, bool angelOfferWaits);

private:
    Engine::Handle<UIManagerTab> _cashTab;
    Engine::Handle<UIManagerTab> _angelTab;
};

}  // namespace Velmora
