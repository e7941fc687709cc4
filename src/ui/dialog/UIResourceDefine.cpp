/*
 * Holds the fixed table that tells, for each dialog that can be opened, its prefab, its container,
 * the factory of its logic and whether it is full-screen. Ordinary and FullScreen build the rows,
 * and Row is the checked lookup that UIManager and the interlude strategy go through. The table
 * does not change once it is built, so references to its rows stay valid until the program shuts
 * down.
 */
#include "ui/dialog/UIResourceDefine.h"

#include <stdexcept>

#include <fmt/core.h>

#include "ui/dialog/UIDialogLogic.h"

namespace Velmora {
namespace {

// Called anew for every dialog that opens, so two open dialogs never share a logic.
std::unique_ptr<UIDialogLogic> MakeEmptyLogic() {
    return std::make_unique<DefaultEmptyDialogLogic>();
}

// The name is that of the prefab, which may differ from the id: DialogID_HUDDialog loads
// "Prefabs/Dialogs/MainHUDDialog".
UIResourceDefineData Ordinary(const std::string& name, DialogType container = DialogType::Container_Dialog) {
    return {.PrefabPath = "Prefabs/Dialogs/" + name, .LogicType = &MakeEmptyLogic, .DialogType = container};
}

// Stays in the ordinary dialog container; only the flag differs, and it makes the strategy pause
// the others instead of covering them.
UIResourceDefineData FullScreen(const std::string& name) {
    UIResourceDefineData row = Ordinary(name);
    row.FullScreen = true;
    return row;
}

}  // namespace

const std::map<DialogID, UIResourceDefineData>& UIResourceDefine::dialogDefineDic() {
    using enum DialogID;
    // Built on the first call, so it does not depend on the order in which static objects of other
    // sources are initialised. A map keeps the first of two rows with the same id and silently
    // ignores the second.
    static const std::map<DialogID, UIResourceDefineData> rows{
        {DialogID_UIPlayScreenDialog, Ordinary("UIPlayScreenDialog", DialogType::Container_Screen)},
        {DialogID_HUDDialog, Ordinary("MainHUDDialog", DialogType::Container_HUD)},
        {DialogID_UIToastDialog, Ordinary("UIToastDialog")},
        {DialogID_UIBreakpointGalleryDialog, Ordinary("BreakpointGalleryDialog")},
        {DialogID_BusinessUpgradeListDialog, Ordinary("BusinessUpgradeListDialog")},
        {DialogID_UIBreakpointBonusDialog, FullScreen("UIBreakpointBonusDialog")},
        {DialogID_UIAngelDialog, Ordinary("UIAngelDialog")},
        {DialogID_UIRandomEventDialog, Ordinary("UIRandomEventDialog")},
        {DialogID_WelcomebackDialog, Ordinary("WelcomebackDialog")},
        {DialogID_UIDailyTaskDialog, FullScreen("UIDailyTaskDialog")},
        {DialogID_UICheckinDialog, Ordinary("UICheckinDialog")},
        {DialogID_UISupplementaryCheckinDialogg, Ordinary("UISupplementaryCheckinDialog")},
        {DialogID_UIAdsLoadingDialog, Ordinary("UIAdsLoadingDialog")},
        {DialogID_UIBonusClaimDialog, Ordinary("UIBonusClaimDialog")},
        {DialogID_GuideDialog, Ordinary("UIGuideDialog", DialogType::Container_Guide)},
        {DialogID_UIAdBonusDialog, Ordinary("UIAdBonusDialog")},
        {DialogID_UIClaimConfirmDialog, Ordinary("UIClaimConfirmDialog")},
        {DialogID_UISettingDialog, Ordinary("UISettingDialog")},
        {DialogID_UIShopDialog, Ordinary("UIShopDialog")},
        {DialogID_UIPurchaseClaimDialog, Ordinary("UIPurchaseClaimDialog")},
        {DialogID_UIStoryDialog, FullScreen("UIStoryDialog")},
        {DialogID_UIBribeSuccessDialog, Ordinary("UIBribeSuccessDialog")},
        {DialogID_UIBonusClaimAnimDialog, Ordinary("UIBonusClaimAnimDialog")},
        {DialogID_UIClaimStoryDialog, Ordinary("UIClaimStoryDialog")},
        {DialogID_UIEscapeClaimDialog, Ordinary("UIEscapeClaimDialog")},
        {DialogID_UIGildDialog, FullScreen("UIGildDialog")},
        {DialogID_UILearderboardProcastDialog, Ordinary("UILearderboardProcastDialog")},
        {DialogID_UINotificationDialog, Ordinary("UINotificationDialog")},
        {DialogID_UIClaimInfoDialog, Ordinary("UIClaimInfoDialog")},
        {DialogID_UIManagerListDialog, FullScreen("UIManagerListDialog")},
        {DialogID_UITimeSkipRewardDialog, Ordinary("UITimeSkipRewardDialog")},
        {DialogID_UIRewardDisplayDialog, Ordinary("UIRewardDisplayDialog")},
        {DialogID_UICashExpressDialog, Ordinary("UICashExpressDialog")},
        {DialogID_UIGildInfoDialog, Ordinary("UIGildInfoDialog")},
        {DialogID_UIGildAllDialog, Ordinary("UIGildAllDialog")},
    };
    return rows;
}

// Never returns a fallback row: an id without one, such as DialogID_Invaild, throws. UIManager
// asks before it creates anything, so a failed opening leaves no object behind.
const UIResourceDefineData& UIResourceDefine::Row(DialogID id) {
    const auto row = dialogDefineDic().find(id);
    if (row == dialogDefineDic().end()) {
        // Prints the number, which works for any value, named or not: DialogID_Invaild gives "no
        // dialog is registered as 0".
        throw std::out_of_range(fmt::format("no dialog is registered as {}", static_cast<int>(id)));
    }
    return row->second;
}

}  // namespace Velmora
