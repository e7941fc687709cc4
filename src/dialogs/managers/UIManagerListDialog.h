#pragma once

#include "ui/dialog/DialogBase.h"
#include "ui/indicators/MoneyAndDiamondBar.h"

namespace Velmora {

class UIManagerList;
class UIManagerTabGroup;

/// The page where managers are hired, for cash or for officers.
class UIManagerListDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnRecycle() override;

    void OnTabSelect(CurrencyTabType type);
    void RefreshTabRedPoint();

    Engine::Handle<MoneyAndDiamondBar> _currencyBar;
    Engine::Handle<UIManagerTabGroup> _tabGroup;
    Engine::Handle<UIManagerList> _cashManagerList;
    Engine::Handle<UIManagerList> _angelManagerList;
};

}  // namespace Velmora
