#pragma once

#include "ui/dialog/DialogBase.h"
#include "ui/indicators/MoneyAndDiamondBar.h"

namespace Velmora {

class UIManagerTabGroup;
class UIUpgradeListView;

/// The page where upgrades are bought, for cash or for officers.
class BusinessUpgradeListDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;

    void OnTabSelect(CurrencyTabType type);
    void RefreshTabRedPoint();

    Engine::Handle<MoneyAndDiamondBar> _currencyBar;
    Engine::Handle<UIManagerTabGroup> _tabGroup;
    Engine::Handle<UIUpgradeListView> _cashUpgradeListView;
    Engine::Handle<UIUpgradeListView> _angelUpgradeListView;
};

}  // namespace Velmora
