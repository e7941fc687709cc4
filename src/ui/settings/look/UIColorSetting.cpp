/*
 * Names the interface's colours for Engine::Fields and answers which of them fit a dialog or a
 * state. The wall and the title outline of a full-screen page both go through PageOf, which maps a
 * dialog id to one PageColors, so the two stay in step for a page. The shop is the exception: it
 * has an outline colour but no PageColors.
 */
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {

// Returns a reference into colors, not a copy, so it is valid only as long as that object. Both
// callers pass *this and copy the colours out before they return.
const PageColors& PageOf(const UIColorSetting& colors, DialogID dialogId) {
    switch (dialogId) {
        case DialogID::DialogID_BusinessUpgradeListDialog:
            return colors.upgradeDialog;
        case DialogID::DialogID_UIAngelDialog:
            return colors.angelDialog;
        case DialogID::DialogID_UIGildDialog:
            return colors.gildDialog;
        case DialogID::DialogID_UIManagerListDialog:
            return colors.managerDialog;
        // Serves the milestones' own page and also every id not listed above. A new full-screen
        // page therefore shows the milestones' colours until it gets a case here, a PageColors
        // member and a line in Describe.
        default:
            return colors.breakpointDialog;
    }
}

}  // namespace

// Every field is required. The strings repeat the members' spelling, including
// NormaLockedIconBgColor and NormaExpandIconBgColor, and stay as they are when only a member is
// renamed.
void UIColorSetting::Describe(Engine::Fields& fields) {
    fields.Required("BottomButtonSelectedBgColor", BottomButtonSelectedBgColor);
    fields.Required("BottomButtonSelectedIconBgColor", BottomButtonSelectedIconBgColor);
    fields.Required("BottomButtonDeSelectedBgColor", BottomButtonDeSelectedBgColor);
    fields.Required("BottomButtonDeSelectedIconBgColor", BottomButtonDeSelectedIconBgColor);

    fields.Required("SideButtonDisableBackgroundColor", SideButtonDisableBackgroundColor);
    fields.Required("SideButtonEnableBackgroundColor", SideButtonEnableBackgroundColor);
    fields.Required("SideButtonEnableFillColor", SideButtonEnableFillColor);
    fields.Required("SideStayBonusIdleBgColor", SideStayBonusIdleBgColor);
    fields.Required("SideStayBonusActiveBgColor", SideStayBonusActiveBgColor);
    fields.Required("GreyColor", GreyColor);

    // The production bar has a third look, rocket, that the texts and icon backgrounds below do
    // not have.
    fields.Required("BusinessNormalProgressColor", BusinessNormalProgressColor);
    fields.Required("BusinessRocketProgressColor", BusinessRocketProgressColor);
    fields.Required("BusinessGildProgressColor", BusinessGildProgressColor);

    fields.Required("NormaLockedIconBgColor", NormaLockedIconBgColor);
    fields.Required("DiscountLockedIconBgColor", DiscountLockedIconBgColor);
    fields.Required("GildLockedIconBgColor", GildLockedIconBgColor);
    fields.Required("GildCantAffordLockedIconBgColor", GildCantAffordLockedIconBgColor);
    fields.Required("NormalCantAffordLockedIconBgColor", NormalCantAffordLockedIconBgColor);
    fields.Required("NormaExpandIconBgColor", NormaExpandIconBgColor);
    fields.Required("GildExpandIconBgColor", GildExpandIconBgColor);

    fields.Required("ExpandNormalTextColor", ExpandNormalTextColor);
    fields.Required("ExpandGildTextColor", ExpandGildTextColor);
    fields.Required("CustomerCountColor_Normal", CustomerCountColor_Normal);
    fields.Required("CustomerCountColor_Gild", CustomerCountColor_Gild);

    fields.Required("BreakpointBonusActiveBgColor", BreakpointBonusActiveBgColor);
    fields.Required("BreakpointBonusActiveDetailColor", BreakpointBonusActiveDetailColor);
    fields.Required("BreakpointBonusActiveIconBgColor", BreakpointBonusActiveIconBgColor);
    fields.Required("BreakpointBonusLockBgColor", BreakpointBonusLockBgColor);
    fields.Required("BreakpointBonusLockDetailColor", BreakpointBonusLockDetailColor);
    fields.Required("BreakpointBonusLockIconBgColor", BreakpointBonusLockIconBgColor);

    fields.Required("managerTipColor", managerTipColor);
    fields.Required("upgradeTipColor", upgradeTipColor);

    // Each of these five is a nested record whose own three fields are named by
    // PageColors::Describe. The shop's outline after them is a single colour.
    fields.Required("breakpointDialog", breakpointDialog);
    fields.Required("angelDialog", angelDialog);
    fields.Required("upgradeDialog", upgradeDialog);
    fields.Required("managerDialog", managerDialog);
    fields.Required("gildDialog", gildDialog);
    fields.Required("shopDialogTitleFontOutlineColor", shopDialogTitleFontOutlineColor);
}

// Runs for each page of UIColorSetting, so a field added here is required of all five pages.
void PageColors::Describe(Engine::Fields& fields) {
    fields.Required("first", first);
    fields.Required("second", second);
    fields.Required("titleOutline", titleOutline);
}

Engine::Color UIColorSetting::SideStayBonusBgColor(bool active) const {
    // The idle colour stands for every moment when the bonus is not running.
    return active ? SideStayBonusActiveBgColor : SideStayBonusIdleBgColor;
}

// The pair holds the top colour first and the bottom one second. The shop has no wall here, so its
// id falls through to the milestones' pair.
std::pair<Engine::Color, Engine::Color> UIColorSetting::GetFullScreenDialogBackgroundColor(DialogID dialogId) const {
    const PageColors& page = PageOf(*this, dialogId);
    return {page.first, page.second};
}

Engine::Color UIColorSetting::GetDialogTitleFontOutlineColor(DialogID dialogId) const {
    // Must come before PageOf, which has no case for the shop and would answer with the
    // milestones' outline.
    if (dialogId == DialogID::DialogID_UIShopDialog) return shopDialogTitleFontOutlineColor;
    return PageOf(*this, dialogId).titleOutline;
}

}  // namespace Velmora
