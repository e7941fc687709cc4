/*
 * Shows the cash and the time of an absence and lets the player double the cash by watching an ad.
 * The amount shown is gathered in a held-back reward, which grows by the same amount again if the
 * ad pays off while the dialog is open. Closing sends the gathered total flying and reports it, so
 * both the plain and the doubled path end in OnClose.
 */
#include "dialogs/welcome/WelcomebackDialog.h"

#include "ads/AdPlace.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "ui/buttons/UIButtonPro.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<WelcomebackDialog> registered;

constexpr std::string_view Away_Earned_Format = "<voffset=0.1em><size=-4><sprite=0></size></voffset> {0}";
constexpr Engine::Vec2 StageCentre{0, 0};

}  // namespace

void WelcomebackDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("earnCashDescTMP", _earnCashDescTMP);
    fields.Required("offlineTimeTMP", _offlineTimeTMP);
    fields.Required("x2Button", _x2Button);
}

void WelcomebackDialog::OnInit() {
    _earnCashDescTMP->SetText(FormatText(Away_Earned_Format, Data().AwayCashAmount));
    _offlineTimeTMP->SetText(DialogUtils::LeftTimeToString(Data().AwayTimeSpan));
    _x2Button->Bind(*this, [this] { OnDoubleWelcomeBackButtonClick(); });
    // Held from the start, so that closing without the ad still has the single amount to fly and
    // report.
    _awayReward.Add(Data().AwayCashAmount);

    TrackService::Instance().LogEvent("show_offline_page", TrackHelper::CommonEventKey, "show");
    KorbEventTrackHelper::Get("show_page_offline")
        .OfflineTime(SecondsAway())
        .OfflineEarning(_awayReward.Amount())
        .Send();
    KorbEventTrackHelper::Get("show_video_page").AdPlace(AdPlace::Offline).Send();
}

void WelcomebackDialog::OnDoubleWelcomeBackButtonClick() {
    // The video may outlast the dialog, and another return may have paid a different amount by then.
    DialogUtils::ShowAdsOrLoading(AdPlace::Offline,
                                  [shown = Data(), showReward = WhileAlive(*this, [this] { OnGetAdReward(); })] {
                                      // The payment does not depend on the dialog; just the
                                      // display step after it is tied to the dialog's life.
                                      BusinessService::Instance().ClaimDoubleOfflineReward(shown);
                                      showReward();
                                  });
    TrackService::Instance().LogEvent("show_offline_page", TrackHelper::CommonEventKey, "watch_ads");
}

void WelcomebackDialog::OnGetAdReward() {
    // Once closed, the reward has already flown and been reported, so there is nothing left to add
    // to.
    if (IsClosed()) return;
    // The flag and the second amount must be in place before Close, because OnClose reports both.
    // An absence worth 500 is then reported as 1000.
    _isDoubleReward = true;
    _awayReward.Add(Data().AwayCashAmount);
    Close();
}

void WelcomebackDialog::OnClose() {
    _awayReward.FlyFrom(StageCentre);
    KorbEventTrackHelper::Get("get_reward_offline")
        .OfflineTime(SecondsAway())
        .OfflineEarning(_awayReward.Amount())
        .OfflineDoubleReward(_isDoubleReward)
        .Send();
}

int WelcomebackDialog::SecondsAway() const {
    // Drops the fraction, so 90.9 seconds are reported as 90.
    return TruncateToInt(TimeUtils::TotalSeconds(Data().AwayTimeSpan));
}

}  // namespace Velmora
