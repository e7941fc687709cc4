#pragma once

#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

class ShopItemViewModel;
class UIPurchaseClaimContent;

/// The confirmation or the result of one offer as a dialog of its own. The shop shows the same in a notification.
class UIPurchaseClaimDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    void SetupAsPurchaseClaim(const ShopItemViewModel& viewModel);
    void SetupAsPurchaseResult(const ShopItemViewModel& viewModel);

private:
    void ClaimShopItem(const ShopItemViewModel& viewModel);

    Engine::Handle<Engine::Text> _title;
    Engine::Handle<UIPurchaseClaimContent> _offer;
    Engine::Handle<Engine::Text> _cost;
    Engine::Handle<UIButtonPro> _confirmBtn;
};

}  // namespace Velmora
