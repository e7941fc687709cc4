#pragma once

#include <utility>

#include "engine/fields/Fields.h"
#include "ui/dialog/DialogID.h"

namespace Velmora {

/// The wall of a full-screen page, from top to bottom, and the outline of its title.
struct PageColors {
    Engine::Color first;
    Engine::Color second;
    Engine::Color titleOutline;

    void Describe(Engine::Fields& fields);
};

/// Colours that code chooses between. Most tint a white sprite.
struct UIColorSetting {
    // The bottom buttons.
    Engine::Color BottomButtonSelectedBgColor;
    Engine::Color BottomButtonSelectedIconBgColor;
    Engine::Color BottomButtonDeSelectedBgColor;
    Engine::Color BottomButtonDeSelectedIconBgColor;

    // The side buttons.
    Engine::Color SideButtonDisableBackgroundColor;
    Engine::Color SideButtonEnableBackgroundColor;
    Engine::Color SideButtonEnableFillColor;
    Engine::Color SideStayBonusIdleBgColor;
    Engine::Color SideStayBonusActiveBgColor;
    Engine::Color GreyColor;

    // A business row's production bar.
    Engine::Color BusinessNormalProgressColor;
    Engine::Color BusinessRocketProgressColor;
    Engine::Color BusinessGildProgressColor;

    // Behind a business row's icon.
    Engine::Color NormaLockedIconBgColor;
    Engine::Color DiscountLockedIconBgColor;
    Engine::Color GildLockedIconBgColor;
    Engine::Color GildCantAffordLockedIconBgColor;
    Engine::Color NormalCantAffordLockedIconBgColor;
    Engine::Color NormaExpandIconBgColor;
    Engine::Color GildExpandIconBgColor;

    // A business row's texts.
    Engine::Color ExpandNormalTextColor;
    Engine::Color ExpandGildTextColor;
    Engine::Color CustomerCountColor_Normal;
    Engine::Color CustomerCountColor_Gild;

    // The milestones of one business.
    Engine::Color BreakpointBonusActiveBgColor;
    Engine::Color BreakpointBonusActiveDetailColor;
    Engine::Color BreakpointBonusActiveIconBgColor;
    Engine::Color BreakpointBonusLockBgColor;
    Engine::Color BreakpointBonusLockDetailColor;
    Engine::Color BreakpointBonusLockIconBgColor;

    // The line above the managers and the upgrades.
    Engine::Color managerTipColor;
    Engine::Color upgradeTipColor;

    // The full-screen pages.
    PageColors breakpointDialog;
    PageColors angelDialog;
    PageColors upgradeDialog;
    PageColors managerDialog;
    PageColors gildDialog;
    Engine::Color shopDialogTitleFontOutlineColor;

    Engine::Color SideStayBonusBgColor(bool active) const;
    // A dialog without colours of its own gets those of the milestones.
    std::pair<Engine::Color, Engine::Color> GetFullScreenDialogBackgroundColor(DialogID dialogId) const;
    Engine::Color GetDialogTitleFontOutlineColor(DialogID dialogId) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
