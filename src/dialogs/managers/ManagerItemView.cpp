/*
 * Shows one manager for hire and carries out the hire. Setup stores the manager and the list's
 * callback, binds the button and fills the row from the manager's config. A click goes from
 * OnBuyButtonClicked through the shared BuyOrAsk step to HireManager, which buys, tells the list
 * and then plays the sound and sends the event. The list calls RefreshBuyButton every frame, so
 * the button keeps up with the balance.
 */
#include "dialogs/managers/ManagerItemView.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/tabs/OfferRow.h"
#include "economy/upgrades/BusinessManager.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"
#include "ui/settings/businesses/ManagerViewSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<ManagerItemView> registered;

}  // namespace

void ManagerItemView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("businessIcon", _businessIcon);
    fields.Required("businessNameTMP", _businessNameTMP);
    fields.Required("businessUpgradeCostTMP", _businessUpgradeCostTMP);
    fields.Required("businessInfluenceTMP", _businessInfluenceTMP);
    fields.Required("buyButton", _buyButton);
    fields.Required("effectIcon", _effectIcon);
    fields.Required("effectRoot", _effectRoot);
}

void ManagerItemView::Setup(std::shared_ptr<BusinessManager> manager, std::function<void(int)> onBoughtManager) {
    _manager = std::move(manager);
    _onBoughtManager = std::move(onBoughtManager);
    // Id reads the manager, so the manager must be stored before this line.
    GetObject().SetName(FormatText("Manager{0}", Id()));
    _buyButton->Bind(*this, [this] { OnBuyButtonClicked(); });
    RefreshItem();
}

int ManagerItemView::Id() const {
    return _manager->GetManagerConfig().Id;
}

void ManagerItemView::RefreshItem() {
    const ManagerConfig& config = _manager->GetManagerConfig();
    _businessUpgradeCostTMP->SetText(OfferRow::PriceText(config.BuyManagerCostCurrency, config.BuyManagerCostAmount));
    _businessNameTMP->SetText(config.ManagerDisplayName);
    _businessInfluenceTMP->SetText(ManagerDesc(*_manager));
    _businessIcon->SetSprite(ViewSettings().GetManagerViewSetting().GetManagerSpriteById(config.ManagerId));
    RefreshBuyButton();

    // A QuickBuy manager unlocks a button instead of working on a business, so it has no business
    // icon to show.
    const bool actsOnBusiness = config.ManagerType != ManagerType::QuickBuy;
    _effectRoot->SetActive(actsOnBusiness);
    if (actsOnBusiness) {
        _effectIcon->SetSprite(ViewSettings().GetBusinessViewSetting().GetIconSpriteById(config.InfluenceBusinessId));
    }
}

// Builds the effect line from the manager's type. A cost manager with a ProfitAmount of 25 reads
// as the target's name followed by "25% Cheaper"; the variant that also shows cash per second adds
// that to the same text.
std::string ManagerItemView::ManagerDesc(const BusinessManager& manager) {
    const ManagerConfig& config = manager.GetManagerConfig();
    const std::string target = OfferRow::TargetName(config.InfluenceBusinessId);
    switch (config.ManagerType) {
        case ManagerType::AutoCollect:
            return "Automate " + target;
        case ManagerType::ExpandCostLower:
            return FormatText("{0} {1:0.###}% Cheaper", target, config.ProfitAmount);
        case ManagerType::ExpandCostLowerAndShowCashPerSec:
            return FormatText("{0} {1:0.###}% Cheaper & Shows Cash Per Sec", target, config.ProfitAmount);
        case ManagerType::QuickBuy:
            return "Unlock the Buy All Upgrades Button";
    }
    // Reached only by a type outside the four cases, which gives an empty description.
    return {};
}

void ManagerItemView::RefreshBuyButton() {
    _buyButton->SetAffordable(_manager->CanBuy());
}

void ManagerItemView::OnBuyButtonClicked() {
    // Asked again at the click, because the button shows the answer of the last refresh.
    if (!_manager->CanBuy()) return;
    const ManagerConfig& config = _manager->GetManagerConfig();
    // The hire is passed on as a callback instead of being run here, and is bound to the row's
    // lifetime because the row may be gone when it is called.
    OfferRow::BuyOrAsk(config.BuyManagerCostCurrency, config.BuyManagerCostAmount,
                       Engine::WhileAlive(*this, [this] { HireManager(); }));
}

void ManagerItemView::HireManager() {
    const ManagerConfig& config = _manager->GetManagerConfig();
    // Taken before Buy, so the share is worked out from the state before the price is paid.
    const float percent = OfferRow::HighPriceShare(config.BuyManagerCostCurrency, config.BuyManagerCostAmount);
    // A failed purchase keeps the row and sends nothing.
    if (!_manager->Buy()) return;

    // In the manager list this callback destroys the row's object and drops its handle. The steps
    // after it therefore use the locals taken above and no members of the row; keep it that way
    // when adding to them.
    _onBoughtManager(config.Id);
    OfferRow::PlayPurchaseSound();
    KorbEventTrackHelper::Get("buy_manager")
        .Manager(config)
        .Method(OfferRow::PaymentMethod(config.BuyManagerCostCurrency))
        .Percent(percent)
        .Send();
}

}  // namespace Velmora
