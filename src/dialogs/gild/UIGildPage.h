#pragma once

#include "engine/scene/Component.h"
#include "foundation/numbers/BigNumber.h"

namespace Engine {
class Text;
}

namespace Velmora {

class GildCoinBar;
class TwoPageTransition;
class UIButtonPro;

/// The page that sells gold tickets: any number for cash, or a pack for diamonds.
class UIGildPage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup();
    void Refresh(int selectIndex);
    /// Every counter catches up with what is still flying.
    void OnRecycle();

    /// Switches gild mode on, if it can be entered, and answers whether it did.
    static bool OnClickEnterGild();

private:
    static constexpr int CashExchangeNumMin = 1;

    void OnLateFrame() override;

    void LoadUnlockView();
    void LoadDiamondOffer();
    Engine::Routine SetupGildCoinBar();
    void OnPageStateChange(bool shown);
    void SetExchangeCount(int count);
    void RefreshExchangeCountDisplay();
    void RefreshExchangeBtnState();
    void OnClickExchangeGoldTicketWithCash();

    Engine::Handle<GildCoinBar> _gildCoinBar;
    Engine::Handle<Engine::Object> _diamondExchangeRootTrans;
    Engine::Handle<Engine::Text> _cashExchangeCostTMP;
    Engine::Handle<Engine::Text> _cashExchangeNumTMP;
    Engine::Handle<Engine::Text> _diamondExchangeCostTMP;
    Engine::Handle<Engine::Text> _diamondExchangeNumMP;
    Engine::Handle<UIButtonPro> _exchangeGoldTicketWithCashBtn;
    Engine::Handle<UIButtonPro> _exchangeGoldTicketWithDiamondBtn;
    Engine::Handle<UIButtonPro> _addExchangeCountBtn;
    Engine::Handle<UIButtonPro> _minusExchangeCountBtn;
    Engine::Handle<TwoPageTransition> _pageTransition;

    int _goldTicketExchangeCount = CashExchangeNumMin;
    /// The cash price of that many tickets, and of one more.
    BigNumber _goldTicketExchangeCost;
    BigNumber _goldTicketExchangeCost1;
};

}  // namespace Velmora
