/*
 * Ties the names that assets use to the values of the two dialog enums, with one table for each.
 * The functions are overloads told apart by the enum type of their argument, and each returns a
 * view of a constant table, so a call copies nothing and the caller owns nothing. A new DialogID
 * needs a line here for its name and a row in UIResourceDefine before UIManager can open it.
 */
#include "ui/dialog/DialogID.h"

#include "engine/fields/Fields.h"

namespace Velmora {

// Only the type of the unnamed argument matters: it picks the overload, and its value is ignored.
std::span<const Engine::EnumName> EnumNames(DialogType) {
    using enum DialogType;
    // Static, because the returned span points into the array and has to stay valid after the
    // return.
    static constexpr Engine::EnumName Names[] = {
        {"Screen", Container_Screen},
        {"HUD", Container_HUD},
        {"Dialog", Container_Dialog},
        {"Guide", Container_Guide},
    };
    return Names;
}

// DialogID_Invaild, DialogID_UIAdventuresDialog and DialogID_MAX have no name here.
std::span<const Engine::EnumName> EnumNames(DialogID) {
    using enum DialogID;
    // The spelling must match the assets exactly: "UISupplementaryCheckinDialogg" ends in a double
    // g here, while the prefab in its UIResourceDefine row has a single one.
    static constexpr Engine::EnumName Names[] = {
        {"UIPlayScreenDialog", DialogID_UIPlayScreenDialog},
        {"HUDDialog", DialogID_HUDDialog},
        {"UIToastDialog", DialogID_UIToastDialog},
        {"UIBreakpointGalleryDialog", DialogID_UIBreakpointGalleryDialog},
        {"BusinessUpgradeListDialog", DialogID_BusinessUpgradeListDialog},
        {"UIBreakpointBonusDialog", DialogID_UIBreakpointBonusDialog},
        {"UIAngelDialog", DialogID_UIAngelDialog},
        {"UIRandomEventDialog", DialogID_UIRandomEventDialog},
        {"WelcomebackDialog", DialogID_WelcomebackDialog},
        {"UIDailyTaskDialog", DialogID_UIDailyTaskDialog},
        {"UICheckinDialog", DialogID_UICheckinDialog},
        {"UISupplementaryCheckinDialogg", DialogID_UISupplementaryCheckinDialogg},
        {"UIAdsLoadingDialog", DialogID_UIAdsLoadingDialog},
        {"UIBonusClaimDialog", DialogID_UIBonusClaimDialog},
        {"GuideDialog", DialogID_GuideDialog},
        {"UIAdBonusDialog", DialogID_UIAdBonusDialog},
        {"UIClaimConfirmDialog", DialogID_UIClaimConfirmDialog},
        {"UISettingDialog", DialogID_UISettingDialog},
        {"UIShopDialog", DialogID_UIShopDialog},
        {"UIPurchaseClaimDialog", DialogID_UIPurchaseClaimDialog},
        {"UIStoryDialog", DialogID_UIStoryDialog},
        {"UIBribeSuccessDialog", DialogID_UIBribeSuccessDialog},
        {"UIBonusClaimAnimDialog", DialogID_UIBonusClaimAnimDialog},
        {"UIClaimStoryDialog", DialogID_UIClaimStoryDialog},
        {"UIEscapeClaimDialog", DialogID_UIEscapeClaimDialog},
        {"UIGildDialog", DialogID_UIGildDialog},
        {"UILearderboardProcastDialog", DialogID_UILearderboardProcastDialog},
        {"UINotificationDialog", DialogID_UINotificationDialog},
        {"UIClaimInfoDialog", DialogID_UIClaimInfoDialog},
        {"UIManagerListDialog", DialogID_UIManagerListDialog},
        {"UITimeSkipRewardDialog", DialogID_UITimeSkipRewardDialog},
        {"UIRewardDisplayDialog", DialogID_UIRewardDisplayDialog},
        {"UICashExpressDialog", DialogID_UICashExpressDialog},
        {"UIGildInfoDialog", DialogID_UIGildInfoDialog},
        {"UIGildAllDialog", DialogID_UIGildAllDialog},
    };
    return Names;
}

}  // namespace Velmora
