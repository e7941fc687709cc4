/*
 * Paints one milestone cell from its model. Setup drives it all: it names the object, lets
 * ShowState pick sprites and colours, then fills in the icon, level and bonus text and reports the
 * cell to tracking. The model is not kept, so a change of state shows only after another Setup.
 */
#include "dialogs/milestones/UIBreakpointBonusItemView.h"

#include "backend/tracking/TrackService.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/services/DialogUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/businesses/BusinessViewSetting.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBreakpointBonusItemView> registered;

constexpr double LargestPlainFactor = 100;

// Chooses the format by size. The comparison is strict, so an amount of exactly 100 still takes
// the G2 format and only larger ones go through BigNumber.
std::string ProfitText(const BasicBonus& bonus) {
    const std::string kind = DialogUtils::BonusTypeStr(bonus.BonusType);
    if (bonus.BonusAmount > LargestPlainFactor) return FormatText("{0} x {1}", kind, BigNumber(bonus.BonusAmount));
    return FormatText("{0} x {1:G2}", kind, bonus.BonusAmount);
}

}  // namespace

void UIBreakpointBonusItemView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("itemBackground", _itemBackground);
    fields.Required("itemCountBackground", _itemCountBackground);
    fields.Required("iconBackground", _iconBackground);
    fields.Required("bonusIcon", _bonusIcon);
    fields.Required("bonusLevel", _bonusLevel);
    fields.Required("profit", _profit);
    fields.Required("effectRoot", _effectRoot);
    fields.Required("effectIcon", _effectIcon);
    fields.Required("lock", _lock);
    fields.Required("unlockBgSprite", _unlockBgSprite);
    fields.Required("lockedBgSprite", _lockedBgSprite);
}

void UIBreakpointBonusItemView::Setup(const UIBreakpointBonusModel& model) {
    const BreakpointConfig& milestone = model.breakPointBonus;
    const BusinessViewSetting& icons = ViewSettings().GetBusinessViewSetting();
    GetObject().SetName(FormatText("Milestone{0}", milestone.Level));
    ShowState(model.state);
    _bonusIcon->SetSprite(icons.GetIconSpriteById(model.breakpointId));
    _bonusLevel->SetText(FormatText("<sprite=4>{0}", milestone.Level));
    _profit->SetText(ProfitText(milestone.Bonus));

    // The effect icon appears only when the bonus goes to a business other than the track's own.
    // An ordinary track 3 with a bonus for business 5 shows it, and with a bonus for business 3 it
    // does not. The all-businesses track hides it whatever the milestone boosts.
    const bool boostsAnother =
        model.breakpointId != AllBusinessesId && model.breakpointId != milestone.InfluenceBusinessId;
    _effectRoot->SetActive(boostsAnother);
    if (boostsAnother) _effectIcon->SetSprite(icons.GetIconSpriteById(milestone.InfluenceBusinessId));

    // Sent on every Setup, so once for each cell built. The value carries the id of the boosted
    // business, not the level, so milestones that boost the same business report the same text.
    TrackService::Instance().LogEvent("show_milestone_details", TrackHelper::CommonEventKey,
                                      FormatText("milestone_{0}", milestone.InfluenceBusinessId));
}

void UIBreakpointBonusItemView::ShowState(UIBreakpointBonusState state) {
    const UIColorSetting& colors = ViewSettings().GetUIColorSetting();
    // Any state other than Locked is drawn as reached.
    const bool locked = state == UIBreakpointBonusState::Locked;
    _lock->SetActive(locked);
    _itemBackground->SetSprite(locked ? _lockedBgSprite : _unlockBgSprite);
    _iconBackground->SetColor(locked ? colors.BreakpointBonusLockIconBgColor : colors.BreakpointBonusActiveIconBgColor);
    _itemCountBackground->SetColor(locked ? colors.BreakpointBonusLockDetailColor
                                          : colors.BreakpointBonusActiveDetailColor);
}

}  // namespace Velmora
