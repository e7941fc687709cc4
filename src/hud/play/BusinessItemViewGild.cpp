// The part of BusinessItemView that offers gilding and shows a gilded business.

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "economy/business/Business.h"
#include "economy/prestige/Gild.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "hud/play/BusinessItemView.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/indicators/Switcher.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/CommonSpriteSetting.h"
#include "ui/settings/look/MaterialSetting.h"
#include "ui/settings/look/PrefabSetting.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {

using Engine::Object;

constexpr float GildEffectSeconds = 4;
// The stars start at 3.2 seconds and the gold look follows at 3.4, while the gild effect, given 4
// seconds, still covers the change.
constexpr float SecondsUntilStars = 3.2F;
constexpr float StarEffectSeconds = 2;
constexpr float SecondsFromStarsToGold = 0.2F;
constexpr float TipSlideDistance = 120;
constexpr float TipSlideSeconds = 0.2F;

/// Leaves it to others whether the objects are active.
void SetFadedIn(const std::vector<Engine::Handle<Object>>& objects, bool fadedIn) {
    for (const auto& object : objects) {
        // The group is added on demand, so listed objects need no preparation.
        auto& group = object->GetOrAddComponent<Engine::CanvasGroup>();
        group.SetAlpha(fadedIn ? 1 : 0);
        // An object with alpha 0 can still catch taps, so raycasts are switched along with the
        // alpha.
        group.SetBlocksRaycasts(fadedIn);
    }
}

}  // namespace

void BusinessItemView::DescribeGild(Engine::Fields& fields) {
    fields.Required("gildTip", _gildTip);
    fields.Required("gildTipTMP", _gildTipTMP);
    fields.Required("gildTipUnlockRootTrans", _gildTipUnlockRootTrans);
    fields.Required("gildTiplockedRootTrans", _gildTiplockedRootTrans);
    fields.Required("gildBtn", _gildBtn);
    fields.Required("gildBtnBackground", _gildBtnBackground);
    fields.Required("gildCostTMP", _gildCostTMP);
    fields.Required("gildBonusTMP", _gildBonusTMP);
    fields.Required("gildHideTrans", _gildHideTrans);
    fields.Required("gildShowTrans", _gildShowTrans);
    fields.Required("gildedHideTrans", _gildedHideTrans);
    fields.Required("expandIconBg", _expandIconBg);
    fields.Required("gildedFrames", _gildedFrames);
}

// Depends on the level alone, not on whether the business is built; DisplayGildTip has a place for
// the tip in both cases.
bool BusinessItemView::IsGilded() const {
    return _logic->GetBusinessGild().GildLevel() > 0;
}

// The two modes

void BusinessItemView::SwitchToGildView() {
    // Without a next level, or before the business is built, the view still turns gold but makes
    // no offer.
    ShowGildOffer(_logic->GetBusinessGild().HasNextLevel() && GetBusiness().IsBuilt());
    SetFadedIn(_gildedHideTrans, false);
    DisplayGildTip();
    // This must follow DisplayGildTip, which puts the tip at the resting place that the slide
    // reads.
    if (IsGilded()) PlayEnterAnimation();
    RefreshGildedFrame();
    // In this mode the bars and the customer count turn gold whatever the level, while the frames
    // still go by IsGilded.
    RefreshProductionDisplay(true);
    RefreshCustomerDisplay(true);
}

void BusinessItemView::SwitchNormalView() {
    // A gilding sequence that is still waiting would end in SwitchToGildView and undo this switch.
    // The icon backgrounds it hid are shown again by RefreshGildedFrame.
    if (_gildTask) _gildTask->Stop();
    ShowGildOffer(false);
    SetFadedIn(_gildedHideTrans, true);
    DisplayGildTip();
    RefreshGildedFrame();
    // Leaving the gild mode does not take the gold from a business that is really gilded.
    RefreshProductionDisplay(IsGilded());
    RefreshCustomerDisplay(IsGilded());
}

void BusinessItemView::ShowGildOffer(bool shown) {
    // The two lists are opposites: one is faded out while the offer shows, the other is active
    // only then.
    SetFadedIn(_gildHideTrans, !shown);
    for (const auto& part : _gildShowTrans) part->SetActive(shown);
    if (!shown) return;

    _gildCostTMP->SetText(FormatText("<voffset=0.05em><size=+5><sprite=5></size></voffset><space=.1em>x{0}",
                                     _logic->GetBusinessGild().NumOfUpgradeRequirement()));
    _gildBonusTMP->SetText(FormatText("Profit x{0:.##}", BusinessGild::GildBonusProfitStartWith));
    // GildUpgradeTask hides the button, so it has to be switched on again when a further level is
    // on offer.
    _gildBtn->SetActive(true);
    _gildBtn->Bind(*this, [this] { OnClickGild(); });
    RefreshGildBtn();
}

// Changes only the look: an empty material lifts the grey one. The button is not disabled here, so
// OnClickGild has to cope with a tap that cannot be paid for.
void BusinessItemView::RefreshGildBtn() {
    const int price = _logic->GetBusinessGild().NumOfUpgradeRequirement();
    const bool affordable = Player().CanAfford(Currency::GoldTickets, price);
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    _gildBtn->SetButtonGraphicMaterial(affordable ? Engine::Material{}
                                                  : ViewSettings().GetMaterialSetting().GreyMaterialAsset);
    _gildBtnBackground->SetSprite(affordable ? sprites.GildExpandBackground : sprites.BusinessCantAffordBackground);
}

// The gilded look

void BusinessItemView::RefreshGildedFrame() {
    for (const auto& frame : _gildedFrames) frame->SetIsOn(IsGilded());
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    for (const auto& background : _expandIconBg) {
        background->SetColor(IsGilded() ? colors.GildExpandIconBgColor : colors.NormaExpandIconBgColor);
        // Undoes the hiding at the start of GildUpgradeTask.
        background->SetActive(true);
    }
}

void BusinessItemView::RefreshProductionDisplay(bool inGild) {
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    const MaterialSetting& materials = ViewSettings().GetMaterialSetting();
    _progressFill->SetColor(inGild ? colors.BusinessGildProgressColor : colors.BusinessNormalProgressColor);
    _progressBg->SetSprite(inGild ? sprites.GildProductionBackground : sprites.NormalProductionBackground);
    _progressFullprogress->SetMaterial(inGild ? materials.FullprogressGild : materials.FullprogressNormal);
}

void BusinessItemView::RefreshCustomerDisplay(bool inGild) {
    // Work is done only when the mode changes. The new mode is stored before the return, so
    // callers may pass the same value repeatedly.
    if (std::exchange(_inGildState, inGild) == inGild) return;
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    const MaterialSetting& materials = ViewSettings().GetMaterialSetting();
    _customerFill->SetSprite(inGild ? sprites.customerCountFill_Gild : sprites.customerCountFill_Normal);
    _customerBg->SetSprite(inGild ? sprites.customerCountBg_Gild : sprites.customerCountBg_Normal);
    _industryNumberTMP->SetMaterial(inGild ? materials.GildExpandTextFontMat : materials.normalCustomerTextFontMat);
    _industryNumberTMP->SetColor(inGild ? colors.CustomerCountColor_Gild : colors.CustomerCountColor_Normal);
    // The number is refreshed last, after its material and colour have been switched.
    RefreshIndustryCountView();
}

// Shows the tip on gilded businesses and parents it to the root for the built or the locked
// layout.
void BusinessItemView::DisplayGildTip() {
    // A slide still under way would go on moving the tip after its position is reset below.
    _enterAnim.Kill();
    _gildTip->SetActive(IsGilded());
    if (!IsGilded()) return;
    RefreshGildBonusDisplay();
    _gildTip->SetParent(GetBusiness().IsBuilt() ? *_gildTipUnlockRootTrans : *_gildTiplockedRootTrans);
    // The position is relative to the parent, so it is set after the parent changes.
    _gildTip->Transform().SetLocalPosition({0, 0});
}

void BusinessItemView::RefreshGildBonusDisplay() {
    _gildTipTMP->SetText(FormatText("x{0:.##}", _logic->GetBusinessGild().CurrentBonus()));
}

// Starts the tip 120 units to the left of its resting place and slides it back in 0.2 seconds.
// After DisplayGildTip the rest is x = 0, so it runs from -120 to 0.
void BusinessItemView::PlayEnterAnimation() {
    const Engine::Vec2 rest = _gildTip->Transform().LocalPosition();
    _gildTip->Transform().SetLocalPosition({rest.x - TipSlideDistance, rest.y});
    _enterAnim = Engine::Tweens::LocalMoveX(*_gildTip, rest.x, TipSlideSeconds).SetEase(Engine::Ease::QuadIn);
}

// Gilding

void BusinessItemView::OnClickGild() {
    const BusinessGild& gild = _logic->GetBusinessGild();
    // Read before the upgrade, since the requirement may differ at the new level. The event takes
    // bonus and level afterwards, so it pairs the price paid with the state reached.
    const int price = gild.NumOfUpgradeRequirement();
    // A refused upgrade ends here and sends no event.
    if (!BusinessService::Instance().GetGild().UpgradeGildForSpecificBusiness(BusinessId())) return;
    KorbEventTrackHelper::Get("gild_business")
        .BusinessGildStatus(gild.BusinessId(), price, gild.CurrentBonus(), gild.GildLevel())
        .Send();
}

// The task is kept so that SwitchNormalView can stop it before it finishes.
void BusinessItemView::GildUpgrade() {
    _gildTask = TaskManager::StartTask(GildUpgradeTask(), TaskManager::UI_GROUP_ID);
}

// Hides the button and the icon backgrounds, plays the effects in turn and leaves the final look
// to SwitchToGildView. It uses this view after each wait, so the view must outlive the task or
// stop it.
Engine::Routine BusinessItemView::GildUpgradeTask() {
    _gildBtn->SetActive(false);
    for (const auto& background : _expandIconBg) background->SetActive(false);
    SpawnEffect(ViewSettings().GetPrefabSetting().GildEffectPrefab, GetObject(), GildEffectSeconds);
    co_await Engine::Seconds(SecondsUntilStars);
    SpawnEffect(ViewSettings().GetPrefabSetting().StarEffectPrefab, GetObject(), StarEffectSeconds);
    co_await Engine::Seconds(SecondsFromStarsToGold);
    SwitchToGildView();
}

}  // namespace Velmora
