// The part of BusinessItemView that unlocks the business and buys its customers.

#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "economy/business/Business.h"
#include "economy/business/MultiBuyService.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/records/UserData.h"
#include "hud/play/BusinessItemView.h"
#include "ui/audio/AudioService.h"
#include "ui/buttons/UILPressContinuousClickButton.h"
#include "ui/effects/EffectUtil.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/CommonSpriteSetting.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/look/PrefabSetting.h"
#include "ui/settings/look/UIColorSetting.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {
namespace {

using ExpandStatus = BusinessItemView::ExpandStatus;

// Handed to SpawnEffect with the burst for a tap or an unlock; a held button uses its own looping
// effect instead.
constexpr float DropMoneySeconds = 1.5F;
constexpr float HeldMoneyWindDownSeconds = 1.2F;
constexpr float HeldMoneyTopSpeed = 2.5F;

// What one status means for the buy button and the unlock button together. `affordable` only
// drives the unlock button, as RefreshBusinessCost sets the buy button itself.
struct ExpandLook {
    Engine::Sprite buyButton;
    Engine::Sprite unlockButton;
    Engine::Color lockedIcon;
    bool gildLettering;
    bool affordable;
};

// Turns a status into its sprites, colour and flags. CantAfford is the one case that gives the two
// buttons different backgrounds, and Normal is handled by the default branch.
ExpandLook LookOf(ExpandStatus status) {
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    switch (status) {
        case ExpandStatus::CantAfford:
            return {sprites.BusinessCantAffordExpandBackground, sprites.BusinessCantAffordBackground,
                    colors.NormalCantAffordLockedIconBgColor, false, false};
        case ExpandStatus::Discount:
            return {sprites.DiscountExpandBackground, sprites.DiscountExpandBackground,
                    colors.DiscountLockedIconBgColor, true, true};
        case ExpandStatus::DiscountCantAfford:
            return {sprites.BusinessCantAffordBackground, sprites.BusinessCantAffordBackground,
                    colors.NormalCantAffordLockedIconBgColor, true, false};
        case ExpandStatus::Gild:
            return {sprites.GildExpandBackground, sprites.GildExpandBackground, colors.GildLockedIconBgColor, true,
                    true};
        case ExpandStatus::GildCantAfford:
            return {sprites.GildCantAffordExpandBackground, sprites.GildCantAffordExpandBackground,
                    colors.GildCantAffordLockedIconBgColor, true, false};
        default:
            return {sprites.NormalExpandBackground, sprites.NormalExpandBackground, colors.NormaLockedIconBgColor,
                    false, true};
    }
}

bool CanAfford(const BigNumber& price) {
    return Player().CanAfford(Currency::Cash, price);
}

}  // namespace

void BusinessItemView::DescribeBuying(Engine::Fields& fields) {
    fields.Required("expandBtn", _expandBtn);
    fields.Required("buyButtonBg", _buyButtonBg);
    fields.Required("expandCountHead", _expandCountHead);
    fields.Required("expandCountTMP", _expandCountTMP);
    fields.Required("expandCostTMP", _expandCostTMP);
    fields.Required("gildExpandTMPs", _gildExpandTMPs);
    fields.Required("expendEffectTrans", _expendEffectTrans);
    fields.Required("unlockBtn", _unlockBtn);
    fields.Required("unlockButtonBg", _unlockButtonBg);
    fields.Required("unlockCostTMP", _unlockCostTMP);
    fields.Required("lockedIndustryIconBg", _lockedIndustryIconBg);
}

// The buy button has three routes: a tap, the repeats of a hold, and the end of a hold, which
// winds the money effect down.
void BusinessItemView::BindBuyButtons() {
    _unlockBtn->Bind(*this, [this] { UnlockBusiness(); });
    _expandBtn->Bind(*this, [this] { OnExpandButtonClicked(); });
    _expandBtn->OnLongPressContinuousClickEvent.Subscribe(*this, [this] { OnLongPressContinuousClickEvent(); });
    _expandBtn->OnStopClickedEvent.Subscribe(*this, [this] { OnExpandStopClicked(); });
}

// The price and the look of the buttons

void BusinessItemView::UpdateBuyButton() {
    // Only the price that applies now is refreshed: the next batch of customers for a built
    // business, the unlock price otherwise. Either way the result says whether the player's cash
    // covers it.
    const bool affordable = GetBusiness().IsBuilt() ? RefreshBusinessCost() : RefreshUnlockCost();
    // The look follows from the status alone, so sprites, colours and materials are set again only
    // when the status changes.
    if (RefreshExpandStatus(affordable)) RefreshExpandBackground();
}

bool BusinessItemView::RefreshUnlockCost() {
    const BigNumber cost = GetBusiness().FundamentalCost();
    // The exchange stores the new cost and hands back the old one, so the text is rebuilt only for
    // a new price and `_unlockCost` is current from here on.
    if (!cost.ExactEquals(std::exchange(_unlockCost, cost))) {
        _unlockCostTMP->SetText(FormatText("<voffset=+0.05em><sprite=0></voffset> {0}", cost));
    }
    return CanAfford(_unlockCost);
}

// Caches the quantity and price of the next batch for BuyCustomers, which pays exactly what was
// last shown. It must therefore run again after each purchase.
bool BusinessItemView::RefreshBusinessCost() {
    const CustomerBatch batch = MultiBuyService::Instance().GetCost(GetBusiness());
    // The new quantity is already stored when the text is built, so the label shows the new value
    // although the comparison used the old one.
    if (batch.quantity != std::exchange(_quantily, batch.quantity)) {
        _expandCountTMP->SetText(FormatText("+{0}", _quantily));
    }
    if (!batch.cost.ExactEquals(std::exchange(_buyCost, batch.cost))) {
        _expandCostTMP->SetText(FormatText("<voffset=+0.08em><size=+10><sprite=0></voffset></size> {0}", _buyCost));
    }
    const bool affordable = CanAfford(_buyCost);
    _expandBtn->SetInteractable(affordable);
    // Cash can run out in the middle of a hold, so the repeats are stopped here as well as in the
    // click handler.
    if (!affordable) CancelExpandLongPress();
    return affordable;
}

// The order of the checks differs between the branches. With a discount running, a gilded business
// shows Discount while it is affordable but GildCantAfford once it is not.
ExpandStatus BusinessItemView::ChooseExpandStatus(bool affordable) const {
    const bool discounted = BusinessService::Instance().GetTimedBonusByType(TimedBonusType::Discount)->Enable();
    if (affordable) {
        if (discounted) return ExpandStatus::Discount;
        return IsGilded() ? ExpandStatus::Gild : ExpandStatus::Normal;
    }
    if (IsGilded()) return ExpandStatus::GildCantAfford;
    return discounted ? ExpandStatus::DiscountCantAfford : ExpandStatus::CantAfford;
}

// Stores the new status and returns whether it differs from the one before, which tells
// UpdateBuyButton if a redraw is needed.
bool BusinessItemView::RefreshExpandStatus(bool affordable) {
    const ExpandStatus status = ChooseExpandStatus(affordable);
    return status != std::exchange(_expandStatus, status);
}

void BusinessItemView::RefreshExpandBackground() {
    const ExpandLook look = LookOf(_expandStatus);
    _buyButtonBg->SetSprite(look.buyButton);
    _unlockButtonBg->SetSprite(look.unlockButton);
    _lockedIndustryIconBg->SetColor(look.lockedIcon);
    // This is set only on a status change, which is enough because `affordable` is fixed for each
    // status.
    _unlockBtn->SetInteractable(look.affordable);

    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    const MaterialSetting& materials = ViewSettings().GetMaterialSetting();
    _expandCountHead->SetSprite(look.gildLettering ? sprites.ExpandCountHeadGild : sprites.ExpandCountHeadNormal);
    for (const auto& text : _gildExpandTMPs) {
        text->SetColor(look.gildLettering ? colors.ExpandGildTextColor : colors.ExpandNormalTextColor);
        text->SetMaterial(look.gildLettering ? materials.GildExpandTextFontMat : materials.NormalExpandTextFontMat);
    }
}

// Taps and holds

void BusinessItemView::UnlockBusiness() {
    // A business that is already built is never built twice, and a refused build ends here without
    // sound, effect or new price.
    if (GetBusiness().IsBuilt() || !GetBusiness().Build(true)) return;
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip, 1);
    SpawnDropMoneyEffect();
    // From now on the buy button applies, so its quantity and price are fetched at once instead of
    // waiting for the next UpdateBuyButton.
    RefreshBusinessCost();
}

void BusinessItemView::BuyCustomers() {
    // A cached quantity below 1 still buys one customer: 0 becomes 1, while 25 stays 25. Quantity
    // and price come from the same refresh and so belong together.
    GetBusiness().AddCustomers(std::max(_quantily, 1), _buyCost, true);
    // A second tap within this frame must not buy at the old price.
    RefreshBusinessCost();
}

void BusinessItemView::OnExpandButtonClicked() {
    // Cash may have been spent since the last refresh, so the cached price is checked again at the
    // moment of the tap.
    if (!CanAfford(_buyCost)) return;
    BuyCustomers();
    SpawnDropMoneyEffect();
}

void BusinessItemView::OnLongPressContinuousClickEvent() {
    // Each repeat checks the price that the previous purchase refreshed, and the first one that is
    // too dear ends the hold.
    if (!CanAfford(_buyCost)) return CancelExpandLongPress();
    // The effect comes before the purchase because BuyCustomers can cancel the hold; started
    // afterwards, it would begin on a hold that is already over.
    SpawnContinueDropMoneyEffect();
    BuyCustomers();
}

void BusinessItemView::CancelExpandLongPress() {
    _expandBtn->StopLongPressContinuousClickEvent();
}

// The money that flies out of the button

void BusinessItemView::SpawnDropMoneyEffect() {
    SpawnEffect(ViewSettings().GetPrefabSetting().DropMoney, *_expendEffectTrans, DropMoneySeconds);
}

void BusinessItemView::SpawnContinueDropMoneyEffect() {
    // The handle marks a running effect, so the many repeats of one hold share a single effect.
    if (_continueDropMoneyEffectPs) return;
    Engine::Object& effect =
        ObjectPool::Spawn(ViewSettings().GetPrefabSetting().ContinueDropMoneyPrefab, *_expendEffectTrans);
    EffectUtil::AdjustSortingLayer(effect, Engine::SortingLayer::Screen);
    _continueDropMoneyEffectPs = effect.RequireComponent<Engine::ParticleSystem>();
    // A pooled effect may still carry the raised speed and the disabled loop from its last hold,
    // so both are reset.
    _continueDropMoneyEffectPs->SetSimulationSpeed(1);
    _continueDropMoneyEffectPs->SetLoop(true);
}

void BusinessItemView::UpdateContinueDropMoneyEffect() {
    if (!_continueDropMoneyEffectPs) return;
    // The pointer is polled too, so the effect winds down even when the release reaches this view
    // without a stop event.
    if (!_expandBtn->IsPointerDown()) return OnExpandStopClicked();
    // At 0.02 seconds per call, the speed goes from 1 to 1.02, then 1.04, until the cap holds it
    // at 2.5.
    const float speed = _continueDropMoneyEffectPs->SimulationSpeed() + Engine::Time::Delta();
    _continueDropMoneyEffectPs->SetSimulationSpeed(std::min(speed, HeldMoneyTopSpeed));
}

void BusinessItemView::OnExpandStopClicked() {
    // Emptying the handle first makes a second stop harmless, so the effect is recycled once. It
    // also lets a new hold spawn its own effect while this one winds down.
    const Handle<Engine::ParticleSystem> effect = std::exchange(_continueDropMoneyEffectPs, nullptr);
    if (!effect) return;
    // Looping ends now, but the object goes back to the pool only after the delay, so the money
    // does not vanish at the moment of release.
    effect->SetLoop(false);
    TaskManager::StartTask(EffectUtil::DelayRecycle(effect->GetObject(), HeldMoneyWindDownSeconds, {}),
                           TaskManager::UI_GROUP_ID);
}

}  // namespace Velmora
