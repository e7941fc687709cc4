/*
 * Gives the check-in dialogs one way to reach the calendar, play a reward and report a claim.
 */
#include "dialogs/checkin/CheckInSupport.h"

#include <stdexcept>

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "ui/dialog/UIManager.h"
#include "ui/settings/rewards/RewardViewSetting.h"

namespace Velmora {

DailyCheckIn& RequireCheckIn() {
    DailyCheckIn* calendar = BusinessService::Instance().GetDailyCheckIn();
    // The service may hold no calendar. Throwing here lets callers use the reference without a
    // null check of their own.
    if (!calendar) throw std::logic_error("The check-in has not been started");
    return *calendar;
}

void PlayCheckInReward(const RewardItem& reward, Engine::Vec2 position) {
    const auto layer = UIManager::GetDialogCanvasLayerID(DialogType::Container_Dialog);
    // The animation takes a range of rewards, so the single one is passed as a pointer and a
    // length of 1.
    RewardViewSetting::PlayRewardLootAnimation(position, layer, {&reward, 1});
}

void TrackCheckInReward(std::string_view rewardType, int dayInPeriod) {
    KorbEventTrackHelper::Get("get_reward_checkin").CheckInRewardType(rewardType).CheckInDailyId(dayInPeriod).Send();
}

}  // namespace Velmora
