/*
 * Numbers the containers and the dialogs that the dialog code passes around. A DialogID leads to a
 * row in UIResourceDefine, and the DialogType in that row picks the parent object and the sorting
 * layer in UIManager. Every value is written out, so inserting one does not shift the others.
 */
#pragma once

#include <cstdint>
#include <span>

namespace Engine {
// A span's element type may stay incomplete in a declaration; only code that reads the entries
// needs the full type.
struct EnumName;
}

namespace Velmora {

/// The container that a dialog opens in, from back to front.
enum class DialogType : std::int32_t {
    Container_Screen = 0,
    Container_HUD = 1,
    Container_Dialog = 2,
    Container_Guide = 3,
};

/// Everything that UIManager opens.
enum class DialogID : std::int32_t {
    // What a dialog holds until it is given its id. It has no row, so UIResourceDefine::Row throws
    // for it.
    DialogID_Invaild = 0,
    DialogID_UIPlayScreenDialog = 1,
    DialogID_HUDDialog = 2,
    DialogID_UIToastDialog = 3,
    DialogID_UIBreakpointGalleryDialog = 4,
    DialogID_BusinessUpgradeListDialog = 5,
    // 6 is skipped, and the explicit numbers keep the later ids where they are.
    DialogID_UIBreakpointBonusDialog = 7,
    DialogID_UIAngelDialog = 8,
    DialogID_UIRandomEventDialog = 9,
    DialogID_WelcomebackDialog = 10,
    DialogID_UIDailyTaskDialog = 11,
    DialogID_UICheckinDialog = 12,
    DialogID_UISupplementaryCheckinDialogg = 13,
    DialogID_UIAdsLoadingDialog = 14,
    DialogID_UIBonusClaimDialog = 15,
    DialogID_GuideDialog = 16,
    DialogID_UIAdBonusDialog = 17,
    DialogID_UIClaimConfirmDialog = 18,
    DialogID_UISettingDialog = 19,
    DialogID_UIAdventuresDialog = 20,
    DialogID_UIShopDialog = 21,
    DialogID_UIPurchaseClaimDialog = 22,
    DialogID_UIStoryDialog = 23,
    DialogID_UIBribeSuccessDialog = 24,
    DialogID_UIBonusClaimAnimDialog = 25,
    DialogID_UIClaimStoryDialog = 26,
    DialogID_UIEscapeClaimDialog = 27,
    DialogID_UIGildDialog = 28,
    DialogID_UILearderboardProcastDialog = 29,
    DialogID_UINotificationDialog = 30,
    DialogID_UIClaimInfoDialog = 31,
    DialogID_UIManagerListDialog = 32,
    DialogID_UITimeSkipRewardDialog = 33,
    DialogID_UIRewardDisplayDialog = 34,
    DialogID_UICashExpressDialog = 35,
    DialogID_UIGildInfoDialog = 36,
    DialogID_UIGildAllDialog = 37,
    // One past the last dialog, 37, and not a dialog itself.
    DialogID_MAX = 38,
};

// Assets name a value without its prefix: "Dialog", "WelcomebackDialog".
std::span<const Engine::EnumName> EnumNames(DialogType);
std::span<const Engine::EnumName> EnumNames(DialogID);

}  // namespace Velmora
