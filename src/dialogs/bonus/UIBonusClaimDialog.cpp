/*
 * Fills one dialog with either the double cash or the speed-up offer. A caller picks the offer
 * through one of the two Setup methods, which pass the claim action to Follow and then write the
 * texts and picture through ShowOffer. From then on a routine redraws the time bar from the bonus,
 * and a click on the button only runs the caller's action. The bonus is held by a const pointer,
 * so banking time is left to that action.
 */
#include "dialogs/bonus/UIBonusClaimDialog.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "dialogs/bonus/BonusTimeLeftProgress.h"
#include "economy/BusinessService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "guide/GuideService.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/CommonSpriteSetting.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBonusClaimDialog> registered;

// {0} takes the factor and {1} the whole hours: 2 and 4 read as "x2 Profit Boost for 4 hours."
constexpr std::string_view DoubleCashOffer =
    "Watch an ad to receive a\n<color=#3E7E03>x{0} Profit Boost for {1} hours.</color>";
constexpr std::string_view SpeedUpOffer =
    "Watch an ad to receive a\n<color=#3E7E03>x{0} Speed Boost for {1} hours.</color>";

constexpr int DoubleCashGuideId = 112;
constexpr double RefreshSeconds = 0.5;
// Both positions share one height. The label moves 32.8 units to the right when the icon needs
// room beside it.
constexpr Engine::Vec2 LabelAlone{0, 8.19F};
constexpr Engine::Vec2 LabelBesideIcon{32.8F, 8.19F};

}  // namespace

void UIBonusClaimDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("title", _title);
    fields.Required("topDesc", _topDesc);
    fields.Required("claimButtton", _claimButtton);
    fields.Required("lefttimeProgress", _lefttimeProgress);
    fields.Required("mainImage", _mainImage);
    fields.Required("adsIcon", _adsIcon);
    fields.Required("claimTmpTrans", _claimTmpTrans);
}

void UIBonusClaimDialog::SetupAsDoubleCashBonusDialog(Action claimAction) {
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    // The icon and fill colour come before Follow, which starts the routine that draws the bar.
    _lefttimeProgress->Setup(sprites.DoubleCashIcon, sprites.DoubleCashProgressFillColor);
    Follow(TimedBonusType::DoubleCash, std::move(claimAction));
    // Must come after Follow, because the factor, the hours and the tracked seconds below are all
    // read from _timeBonus.
    ShowOffer("title.doublecash", DoubleCashOffer, _timeBonus->GetMaxProfit(), sprites.DoubleCashMainImage);

    GuideService& guide = GuideService::Instance();
    RefreshFreeBtnState(guide.IsInGuide(DoubleCashGuideId));
    // The claim is shown as free only while the guide runs, so the button must change back if the
    // guide closes under an open dialog.
    guide.OnCloseGuide.Subscribe(*this, [this](int guideId) { OnCloseGuide(guideId); });

    TrackService::Instance().LogEvent("show_double_page", TrackHelper::CommonEventKey, "show");
    KorbEventTrackHelper::Get("show_page_doublecash").DoubleCashRemainTime(RemainSeconds()).Send();
    KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::DoubleCash).Send();
}

void UIBonusClaimDialog::SetupAsSpeedupBonusDialog(Action claimAction) {
    const CommonSpriteSetting& sprites = ViewSettings().GetCommonSpriteSetting();
    _lefttimeProgress->Setup(sprites.SpeedUpIcon, sprites.SpeedUpProgressFillColor);
    Follow(TimedBonusType::SpeedUp, std::move(claimAction));
    // The text shows the inverse of the stored factor: 0.5 becomes x2, and 0.33 gives 3.03, which
    // is rounded to x3.
    ShowOffer("title.speedup", SpeedUpOffer, RoundToInt(1 / _timeBonus->GetMaxProfit()), sprites.SpeedUpMainImage);

    TrackService::Instance().LogEvent("show_speed_up", TrackHelper::CommonEventKey, "show");
    KorbEventTrackHelper::Get("show_page_doublespeed").DoubleSpeedRemainTime(RemainSeconds()).Send();
    KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::SpeedUp).Send();
}

void UIBonusClaimDialog::Follow(TimedBonusType type, Action claimAction) {
    _timeBonus = BusinessService::Instance().GetTimedBonusByType(type);
    _claimAction = std::move(claimAction);
    _claimButtton->Bind(*this, [this] { OnClickClaim(); });
    StartRoutine(RefreshTimeProgress());
}

void UIBonusClaimDialog::ShowOffer(std::string_view titleKey, std::string_view format, double factor,
                                   Engine::Sprite picture) {
    // Rounds to the nearest hour, and an exact half goes to the even one: 100 minutes show as 2
    // hours, and so do 150.
    const auto hours = std::chrono::round<std::chrono::hours>(_timeBonus->PerProfitTime());
    _title->SetText(EnglishText(titleKey));
    _topDesc->SetText(FormatText(format, factor, hours.count()));
    _mainImage->SetSprite(picture);
    _mainImage->SetNativeSize();
}

int UIBonusClaimDialog::RemainSeconds() const {
    return TruncateToInt(TimeUtils::TotalSeconds(_timeBonus->RemainTimeSpan()));
}

Engine::Routine UIBonusClaimDialog::RefreshTimeProgress() {
    _lefttimeProgress->SetTimeProgress(_timeBonus->RemainTimeSpan(), _timeBonus->MaxProfitTime(), false);
    // The loop has no exit of its own. It reads the bonus afresh at each step, so newly banked
    // time appears within half a second without a call from the claim action.
    while (true) {
        co_await Engine::Seconds(RefreshSeconds);
        _lefttimeProgress->SetTimeProgress(_timeBonus->RemainTimeSpan(), _timeBonus->MaxProfitTime(), true);
    }
}

void UIBonusClaimDialog::OnClickClaim() {
    // Calling an empty std::function would throw, so a dialog set up without an action ignores the
    // click.
    if (_claimAction) _claimAction();
}

void UIBonusClaimDialog::RefreshFreeBtnState(bool isFree) {
    _adsIcon->SetActive(!isFree);
    _claimTmpTrans->Transform().SetLocalPosition(isFree ? LabelAlone : LabelBesideIcon);
}

void UIBonusClaimDialog::OnCloseGuide(int guideId) {
    // The event reports other guides too, and those must not touch the button.
    if (guideId == DoubleCashGuideId) RefreshFreeBtnState(false);
}

}  // namespace Velmora
