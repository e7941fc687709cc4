/*
 * Presents one video offer and passes the two button presses on to the opener's callbacks. Setup
 * stores the callbacks, binds the buttons and picks a Show method by creator type. That method
 * sets the icon, the texts and the amount row, and for instant cash, rocket cash and the discount
 * it also reports the page as shown. The timed offers share DescribeTimedBonus, which hides the
 * amount row because their figures are in the description.
 */
#include "dialogs/bonus/UIAdBonusDialog.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/bonuses/BaseTimedBonus.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/CommonSpriteSetting.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

using Engine::Vec2;

const Engine::Registered<UIAdBonusDialog> registered;

constexpr Vec2 InstantCashIconPosition{0, -2};
constexpr Vec2 TimedBonusIconPosition{0, -26};
constexpr Vec2 FreeBonusIconPosition{0, 14};
constexpr Vec2 FreeDiamondsIconPosition{2, 14};

const CommonSpriteSetting& Sprites() {
    return ViewSettings().GetCommonSpriteSetting();
}

// One page view sends three events: one through TrackService and two through the event helper. The
// last has the same name for each page, so the ad place is what tells the pages apart there.
void ReportPage(std::string_view event, std::string_view behavior, std::string_view adPlace) {
    TrackService::Instance().LogEvent(event);
    KorbEventTrackHelper::Get(behavior).Send();
    KorbEventTrackHelper::Get("show_video_page").AdPlace(adPlace).Send();
}

}  // namespace

void UIAdBonusDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("title", _title);
    fields.Required("desc", _desc);
    fields.Required("amout", _amout);
    fields.Required("closeButton", _closeButton);
    fields.Required("claimButton", _claimButton);
    fields.Required("amountRootTrans", _amountRootTrans);
    fields.Required("iconTrans", _iconTrans);
    fields.Required("icon", _icon);
}

void UIAdBonusDialog::Setup(CreatorType creatorType, const Reward& reward, Action claimAction, Action closeAction) {
    _claimAction = std::move(claimAction);
    _closeAction = std::move(closeAction);
    _claimButton->Bind(*this, [this] { OnClickClaimButton(); });
    _closeButton->Bind(*this, [this] { OnClickCloseButton(); });

    // The reward must hold the alternative that its type reads, or std::get throws
    // std::bad_variant_access. A bonus pointer must not be null, as it is dereferenced here. It is
    // used only during this call and not kept.
    switch (creatorType) {
        case CreatorType::InstantCash:
            return ShowInstantCash(std::get<RewardItem>(reward));
        case CreatorType::RocketCash:
            return ShowRocketCash(*std::get<const BaseTimedBonus*>(reward));
        case CreatorType::Discount:
            return ShowDiscount(*std::get<const BaseTimedBonus*>(reward));
        case CreatorType::FreeBonus:
            return ShowFreeBonus(std::get<RewardItem>(reward));
        // A question fills in no text or icon, but the buttons are already bound by now.
        case CreatorType::Question:
            return;
    }
}

void UIAdBonusDialog::ShowInstantCash(const RewardItem& reward) {
    SetIcon(Sprites().InstantCashIconBig, InstantCashIconPosition);
    _title->SetText(EnglishText("title.instantcash"));
    _desc->SetText("Watch a video to take bribes from gangster.");
    // Switched on explicitly, because the timed offers switch this same row off.
    _amountRootTrans->SetActive(true);
    // The sprite tag draws an icon within the text, and voffset raises it by a tenth of the font
    // size.
    _amout->SetText(FormatText("<voffset=0.1em><sprite=0></voffset> {0}", reward.CashAmount()));
    ReportPage("show_ExtraCash_page", "show_extra_cash_page", AdPlace::InstantCash);
}

void UIAdBonusDialog::ShowRocketCash(const BaseTimedBonus& bonus) {
    SetIcon(Sprites().RocketCashIconBig, TimedBonusIconPosition);
    _title->SetText(EnglishText("title.rocketcash"));
    // A profit of 5 over 300 seconds reads "x5 for 300 seconds".
    DescribeTimedBonus("Watch a video to increase your profits x{0:F0} for {1:N0} seconds.", bonus);
    ReportPage("show_Instant5_page", "show_x5profit_page", AdPlace::RocketCash);
}

void UIAdBonusDialog::ShowDiscount(const BaseTimedBonus& bonus) {
    SetIcon(Sprites().DiscountIconBig, TimedBonusIconPosition);
    _title->SetText(EnglishText("title.discount"));
    // P0 multiplies by 100 and adds a percent sign, so the bonus has to give its discount as a
    // share: 0.2 reads as 20 percent.
    DescribeTimedBonus("Watch a video to get a {0:P0} discount on the prisoner price for {1:N0} seconds.", bonus);
    ReportPage("show_Discount_page", "show_discount_page", AdPlace::Discount);
}

// The kind of item decides the icon, its position and the inline sprite. An item of none of the
// three kinds leaves the icon and the amount as they were.
void UIAdBonusDialog::ShowFreeBonus(const RewardItem& reward) {
    _title->SetText("FREE REWARD!");
    _desc->SetText("Watch a fine quality video to receive");
    _amountRootTrans->SetActive(true);
    if (reward.IsCashExpressReward()) {
        SetIcon(Sprites().FreebonusCashExpressBig, FreeBonusIconPosition);
        _amout->SetText(FormatText("<voffset=0.1em><sprite=8></voffset> x{0}", reward.Count()));
    } else if (reward.IsCoinsReward()) {
        SetIcon(Sprites().FreebonusDiamondBig, FreeDiamondsIconPosition);
        _amout->SetText(FormatText("<voffset=0.06em><size=+10><sprite=3></voffset>  x{0}", reward.Count()));
    } else if (reward.IsTicketsReward()) {
        SetIcon(Sprites().FreebonusGoldCoinsBig, FreeBonusIconPosition);
        _amout->SetText(FormatText("<voffset=0.1em><size=+10><sprite=5></voffset> x{0}", reward.Count()));
    }
}

// The order of the arguments is fixed for both callers: {0} is the largest profit and {1} the
// duration in seconds. A new format has to keep to it.
void UIAdBonusDialog::DescribeTimedBonus(std::string_view format, const BaseTimedBonus& bonus) {
    _desc->SetText(FormatText(format, bonus.GetMaxProfit(), TimeUtils::TotalSeconds(bonus.PerProfitTime())));
    _amountRootTrans->SetActive(false);
}

void UIAdBonusDialog::SetIcon(Engine::Sprite sprite, Vec2 position) {
    _icon->SetSprite(sprite);
    _iconTrans->Transform().SetLocalPosition(position);
}

// Either action may be empty, and calling an empty std::function would throw, so both click
// handlers test first.
void UIAdBonusDialog::OnClickClaimButton() {
    if (_claimAction) _claimAction();
}

void UIAdBonusDialog::OnClickCloseButton() {
    // The action runs before Close, while the dialog is still open.
    if (_closeAction) _closeAction();
    Close();
}

}  // namespace Velmora
