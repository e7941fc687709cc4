#pragma once

#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace VoskClient {
struct CashExpressConsumable;
}

namespace Velmora {

/// Sells a pack of cash express boosts for diamonds.
class UICashExpressDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void ShowOffer(const VoskClient::CashExpressConsumable& offer);
    void OnClickBuy(const VoskClient::CashExpressConsumable& offer);

    /// One of the two is shown, by whether the remote configuration has the offer.
    Engine::Handle<Engine::Object> _offerRoot;
    Engine::Handle<Engine::Object> _soldOutRoot;
    Engine::Handle<Engine::Text> _cashExpressDesc;
    Engine::Handle<Engine::Text> _rewardExpressTimes;
    Engine::Handle<Engine::Text> _needCoins;
    Engine::Handle<UIButtonPro> _okBtn;
};

}  // namespace Velmora
