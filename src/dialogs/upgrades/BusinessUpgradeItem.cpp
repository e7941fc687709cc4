/*
 * Shows an upgrade in a reusable list row and carries out its purchase. Setup binds the button
 * once, while RefreshView gives the row another upgrade each time. A tap goes through
 * OfferRow::BuyOrAsk, which may wait for the player, and then to UpgradeItem, which pays, reports
 * and tells the list through the callback.
 */
#include "dialogs/upgrades/BusinessUpgradeItem.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/tabs/OfferRow.h"
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "economy/upgrades/Upgradeable.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<BusinessUpgradeItem> registered;

std::string EffectText(const UpgradeConfig& config) {
    // Looked up for every type, though AngelProfit names the officers itself and leaves it unused.
    const std::string target = OfferRow::TargetName(config.InfluenceBusinessId);
    switch (config.UpgradeType) {
        case UpgradeType::BusinessRevenueProfit:
            // An amount of 3 for all businesses gives "All Businesses:" and below it "Profit x3"
            // in green.
            return FormatText("{0}:\n<color=#53A10C>Profit x{1}", target, config.UpgradeAmount);
        case UpgradeType::AngelProfit:
            return FormatText("Prison Officers:\n<color=#53A10C>Effectiveness +{0}%", config.UpgradeAmount);
        case UpgradeType::AddCustomer:
            return FormatText("{0}:\n<color=#53A10C>Prisoners +{1}", target, config.UpgradeAmount);
        case UpgradeType::BusinessCostDown:
            return FormatText("{0}:\n<color=#53A10C>Cost -{1}%", target, config.UpgradeAmount);
        case UpgradeType::AutoCollect:
            return "Automate " + target;
    }
    // Reached only by a type that has no case above; the row then has an empty description.
    return {};
}

bool IsBuilt(int businessId) {
    const auto business = BusinessService::Instance().FindBusinessById(businessId);
    // The ids for all businesses or for officers may find no business, so the pointer is tested
    // first.
    return business && business->IsBuilt();
}

}  // namespace

void BusinessUpgradeItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("itemBg", _itemBg);
    fields.Required("autoFlag", _autoFlag);
    fields.Required("businessIcon", _businessIcon);
    fields.Required("businessIconBg", _businessIconBg);
    fields.Required("businessNameTMP", _businessNameTMP);
    fields.Required("businessUpgradeCostTMP", _businessUpgradeCostTMP);
    fields.Required("buyButton", _buyButton);
    fields.Required("autoUnlockBg", _autoUnlockBg);
    fields.Required("normalBg", _normalBg);
    fields.Required("autoUnlockIconBgColor", _autoUnlockIconBgColor);
    fields.Required("normalIconBgColor", _normalIconBgColor);
}

void BusinessUpgradeItem::Setup(std::function<void()> onClickUpgrade) {
    _onClickUpgrade = std::move(onClickUpgrade);
    _buyButton->Bind(*this, [this] { OnBuyButtonClicked(); });
}

void BusinessUpgradeItem::RefreshView(int viewIndex, std::shared_ptr<Upgradeable> upgradeable) {
    _viewIndex = viewIndex;
    _upgradeable = std::move(upgradeable);
    GetObject().SetName(FormatText("upgrade_{0}", viewIndex));
    RefreshItem();
}

void BusinessUpgradeItem::RefreshItem() {
    const UpgradeConfig& config = _upgradeable->GetUpgradeConfig();
    _businessUpgradeCostTMP->SetText(OfferRow::PriceText(config.CostType, config.UpgradeCost));
    _businessNameTMP->SetText(EffectText(config));
    _businessIcon->SetSprite(ViewSettings().GetBusinessViewSetting().GetIconSpriteById(config.InfluenceBusinessId));

    const bool automates = config.UpgradeType == UpgradeType::AutoCollect;
    // The special background marks automation that would work right away, because its business is
    // already built. For an unbuilt one only the flag shows.
    const bool standsOut = automates && IsBuilt(config.InfluenceBusinessId);
    _autoFlag->SetActive(automates);
    _itemBg->SetSprite(standsOut ? _autoUnlockBg : _normalBg);
    // Both looks are set on every refresh, since the row may still carry those of the upgrade it
    // showed before.
    _businessIconBg->SetColor(standsOut ? _autoUnlockIconBgColor : _normalIconBgColor);
    RefreshBuyButton();
}

void BusinessUpgradeItem::RefreshBuyButton() {
    // Separate from RefreshItem so that a change in what the player can afford needs no redraw of
    // texts and icons.
    _buyButton->SetAffordable(_upgradeable->CanBuy());
}

void BusinessUpgradeItem::OnBuyButtonClicked() {
    // By the time that the player has agreed to a high price, this row may show another upgrade.
    const auto buy = [this, chosen = _upgradeable] { UpgradeItem(*chosen); };
    // The answer may come after the row is gone, and WhileAlive keeps `buy` from then using a dead
    // `this`. The copied pointer in `buy` keeps the chosen upgrade alive.
    OfferRow::BuyOrAsk(_upgradeable->GetCostType(), _upgradeable->UpgradeCost(), Engine::WhileAlive(*this, buy));
}

void BusinessUpgradeItem::UpgradeItem(Upgradeable& upgradeable) {
    const UpgradeConfig& config = upgradeable.GetUpgradeConfig();
    // Taken before Upgrade spends the currency. Paying 20 out of 100 officers must be measured
    // against the 100, not the 80 left.
    const float percent = OfferRow::HighPriceShare(config.CostType, config.UpgradeCost);
    // A purchase that fails leaves no sound, event or callback behind.
    if (!upgradeable.Upgrade()) return;

    TrackService::Instance().LogEvent("buy_upgrade_byCash", TrackHelper::CommonEventKey,
                                      FormatText("upgradeable_{0}", config.Id));
    OfferRow::PlayPurchaseSound();
    // The callback may give this row another upgrade, so the event below uses the local `config`
    // and not `_upgradeable`.
    _onClickUpgrade();
    KorbEventTrackHelper::Get("buy_upgrade_product")
        .UpgradeId(config.Id)
        .Method(OfferRow::PaymentMethod(config.CostType))
        .Percent(percent)
        .Send();
}

}  // namespace Velmora
