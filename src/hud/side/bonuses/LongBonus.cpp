/*
 * Holds the records that let the same views serve two bonuses, and turns a claim in the dialog
 * into a call of the bonus's own video function.
 */
#include "hud/side/bonuses/LongBonus.h"

#include "backend/tracking/TrackService.h"
#include "economy/BusinessService.h"
#include "ui/dialog/UIManager.h"
#include "ui/services/TimeBonusViewHelper.h"

namespace Velmora {

const LongBonus LongBonus::DoubleCash{
    .type = TimedBonusType::DoubleCash,
    .idleStateName = "Profit x2",
    .watchEvent = "show_double_page",
    .setupDialog = &UIBonusClaimDialog::SetupAsDoubleCashBonusDialog,
    .addByVideo = &TimeBonusViewHelper::AddDoubleCash,
};

const LongBonus LongBonus::SpeedUp{
    .type = TimedBonusType::SpeedUp,
    .idleStateName = "Speed x2",
    .watchEvent = "show_speed_up",
    .setupDialog = &UIBonusClaimDialog::SetupAsSpeedupBonusDialog,
    .addByVideo = &TimeBonusViewHelper::AddSpeedUp,
};

BaseTimedBonus& LongBonus::Model() const {
    // The service must hold a bonus of this type, as its pointer is dereferenced here.
    return *BusinessService::Instance().GetTimedBonusByType(type);
}

void LongBonus::OpenClaimDialog(const Action& onSuccess) const {
    auto& dialog = UIManager::Instance().ShowDialogSync<UIBonusClaimDialog>(DialogID::DialogID_UIBonusClaimDialog);
    // The action holds copies of the record and of onSuccess, since it can run after this call has
    // returned.
    std::invoke(setupDialog, dialog, [bonus = *this, onSuccess] {
        bonus.addByVideo(onSuccess);
        // Logged as soon as addByVideo returns, not from onSuccess.
        TrackService::Instance().LogEvent(bonus.watchEvent, TrackHelper::CommonEventKey, "watch_ads");
    });
}

}  // namespace Velmora
