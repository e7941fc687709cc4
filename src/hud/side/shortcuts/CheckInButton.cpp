/*
 * Opens one of two check-in dialogs and keeps a red dot in step with the daily calendar. Clicks
 * and refreshes read the calendar afresh through one accessor, which throws when there is none, so
 * the calendar must exist before the button registers its events. A refresh follows both a
 * calendar update and the closing of either dialog.
 */
#include "hud/side/shortcuts/CheckInButton.h"

#include <stdexcept>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "economy/rewards/DailyCheckIn.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<CheckInButton> registered;

constexpr DialogID CalendarDialog = DialogID::DialogID_UICheckinDialog;
constexpr DialogID MissedDayDialog = DialogID::DialogID_UISupplementaryCheckinDialogg;

DailyCheckIn& Calendar() {
    DailyCheckIn* calendar = BusinessService::Instance().GetDailyCheckIn();
    if (!calendar) throw std::logic_error("the check-in button needs BusinessService::InitializeCheckIn");
    return *calendar;
}

}  // namespace

void CheckInButton::Describe(Engine::Fields& fields) {
    StaySideButton::Describe(fields);
    fields.Required("redDotTrans", _redDotTrans);
}

void CheckInButton::OnButtonClicked() {
    // The missed-day dialog goes first: the calendar dialog opens only when there is no
    // replenishment reward information.
    UIManager::Instance().ShowDialogSync(Calendar().ReplenishmentRewardInfo() ? MissedDayDialog : CalendarDialog);
    KorbEventTrackHelper::Get("click_daily_checkin").Send();
}

void CheckInButton::RegisterEvents() {
    UIManager::Instance().OnDialogClosed.Subscribe(*this, [this](DialogID closed) {
        if (closed == CalendarDialog || closed == MissedDayDialog) Refresh();
    });
    Calendar().OnCheckInInfoRefreshed.Subscribe(*this, [this](DailyCheckIn&) { Refresh(); });
}

void CheckInButton::Refresh() {
    const CheckInInfo& info = Calendar().GetCheckInInfo();
    // One of the two is enough to light the dot.
    _redDotTrans->SetActive(info.CanCheckInToday || info.CanReplenishmentLastPeriod);
}

}  // namespace Velmora
