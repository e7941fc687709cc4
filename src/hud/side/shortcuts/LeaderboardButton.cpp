/*
 * Shows a button until a configured end time. Initialized reads that time and either hides the
 * button at once or schedules the hiding, and OnRecycle gives the scheduled task up.
 */
#include "hud/side/shortcuts/LeaderboardButton.h"

#include "backend/config/VoskConfigCache.h"
#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/GameTime.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<LeaderboardButton> registered;

/// MinDateTime when there is no notice.
DateTime ForenoticeEndTime() {
    const auto& notice =
        VoskClient::VoskConfigCache::Instance().RemoteConfig().misc_config.leader_board_forenotice_config;
    if (!notice || !notice->enable || notice->leader_board_forenotice_end_timestamp <= 0) return MinDateTime;
    return TimeUtils::TimestampToDateTime(static_cast<double>(notice->leader_board_forenotice_end_timestamp));
}

}  // namespace

void LeaderboardButton::Initialized() {
    StaySideButton::Initialized();
    const DateTime end = ForenoticeEndTime();
    // MinDateTime is never later than now, so a missing notice, a disabled one and one that has
    // ended all leave here.
    if (end <= GameTime::Now()) return Hide();
    // The callback uses this button, so the handle is kept in a member that OnRecycle can reset.
    GameTime::ScheduleAt(_hideTask, end, [this] { Hide(); });
}

void LeaderboardButton::OnButtonClicked() {
    UIManager::Instance().ShowDialogSync(DialogID::DialogID_UILearderboardProcastDialog);
    KorbEventTrackHelper::Get("click_competition").Send();
}

}  // namespace Velmora
