/*
 * Fills the milestone page of one track when it opens. OnInit writes the heading and the next
 * bonus, then turns the track's configuration into view models and hands them to a routine that
 * creates the cells. The models are a snapshot: each state is worked out once and is not refreshed
 * here while the page stays open.
 */
#include "dialogs/milestones/UIBreakpointBonusDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "economy/business/Breakpoint.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/numbers/Rounding.h"
#include "ui/services/BreakpointDisplayUtils.h"
#include "ui/services/DialogUtils.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBreakpointBonusDialog> registered;

}  // namespace

void UIBreakpointBonusDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("title", _title);
    fields.Required("bonusName", _bonusName);
    fields.Required("bonusDesc", _bonusDesc);
    fields.Required("layoutRoot", _layoutRoot);
    fields.Required("gridContainer", _gridContainer);
    fields.Required("itemPrefab", _itemPrefab);
}

void UIBreakpointBonusDialog::OnInit() {
    _title->SetText("milestones of\n" + BreakpointDisplayUtils::DisplayName(*Data()));
    // Has to follow the SetText above, because ShowNextBonus reads the title back to build the
    // bonus name.
    ShowNextBonus();
    StartRoutine(BuildCells(MakeViewModels()));

    TrackService::Instance().LogEvent("show_milestone");
    KorbEventTrackHelper::Get("show_milestone_detail").MilestoneId(Data()->InfluenceBusinessId()).Send();
}

void UIBreakpointBonusDialog::ShowNextBonus() {
    // Null means that no milestone is left, so there is no bonus to describe.
    const BreakpointConfig* next = Data()->CurrentBreakpoint();
    if (!next) {
        _bonusName->SetText("Max");
        _bonusDesc->SetActive(false);
        return;
    }
    const BasicBonus& bonus = next->Bonus;
    _bonusName->SetText(FormatText("{0} <size=-10><sprite=4></size>{1}", _title->GetText(), next->Level));
    _bonusDesc->SetText(FormatText("{0} x {1:G2}", DialogUtils::BonusTypeStr(bonus.BonusType), bonus.BonusAmount));
}

std::vector<UIBreakpointBonusModel> UIBreakpointBonusDialog::MakeViewModels() const {
    using enum UIBreakpointBonusState;
    const Breakpoint& track = *Data();
    std::vector<UIBreakpointBonusModel> viewModels;
    for (const BreakpointConfig& milestone : track.BreakpointsConfig()) {
        // Reaching the level exactly counts: for a milestone at 25, 24 customers give Locked and
        // 25 give Unlocked.
        viewModels.push_back({.breakpointId = track.InfluenceBusinessId(),
                              .state = track.CustomerCount() < milestone.Level ? Locked : Unlocked,
                              .breakPointBonus = milestone});
    }
    return viewModels;
}

int UIBreakpointBonusDialog::PreloadCount() const {
    const float rowPitch = _layoutRoot->CellSize().y + _layoutRoot->Spacing().y;
    // Rounding up counts a row that is only partly visible. With cells 180 high, spacing 20, a
    // view 900 high and 3 columns, 900 / 200 = 4.5 becomes 5 rows, so 15 cells.
    return CeilToInt(_gridContainer->Transform().Size().y / rowPitch) * _layoutRoot->Columns();
}

// Takes the vector by value so that the models live in the routine's own frame; a reference to
// OnInit's temporary would dangle after the first wait.
Engine::Routine UIBreakpointBonusDialog::BuildCells(std::vector<UIBreakpointBonusModel> viewModels) {
    const int preloadCount = PreloadCount();
    int loadedCount = 0;
    for (const UIBreakpointBonusModel& model : viewModels) {
        if (loadedCount++ >= preloadCount) co_await Engine::NextFrame();
        _itemPrefab.Instantiate<UIBreakpointBonusItemView>(_layoutRoot->GetObject()).Setup(model);
    }
}

}  // namespace Velmora
