/*
 * Collects the milestone tracks and lists them as cards with an overall count. Show takes the
 * tracks from BusinessService and passes them on as the dialog's data; OnInit then builds the
 * cards and adds up the counts in the same pass. The count is not refreshed afterwards.
 */
#include "dialogs/milestones/UIBreakpointGalleryDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/milestones/UIBreakpointGalleryItem.h"
#include "economy/BusinessService.h"
#include "economy/business/Breakpoint.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBreakpointGalleryDialog> registered;

}  // namespace

void UIBreakpointGalleryDialog::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("unlockProgressTMP", _unlockProgressTMP);
    fields.Required("itemPrefab", _itemPrefab);
    fields.Required("listRoot", _listRoot);
}

void UIBreakpointGalleryDialog::Show() {
    UserDataType tracks;
    // Copies the shared pointers, so the dialog's data shares ownership of the tracks. The cards
    // follow the iteration order of the dictionary.
    for (const auto& [id, track] : BusinessService::Instance().BreakpointDictionary()) tracks.push_back(track);
    UIManager::Instance().ShowDialogSync<UIBreakpointGalleryDialog>(DialogID::DialogID_UIBreakpointGalleryDialog,
                                                                    std::move(tracks));
}

void UIBreakpointGalleryDialog::OnInit() {
    int reached = 0;
    int total = 0;
    for (const auto& track : Data()) {
        auto& card = _itemPrefab.Instantiate<UIBreakpointGalleryItem>(*_listRoot);
        card.GetObject().SetName(std::to_string(track->InfluenceBusinessId()));
        card.Setup(track);
        reached += track->ReachedBreakpointCount();
        total += track->AllBreakpointCount();
    }
    // Sums over the tracks: 3 of 10 and 2 of 8 give 5/18, and an empty list gives 0/0.
    _unlockProgressTMP->SetText(FormatText("{0}/{1}", reached, total));
    KorbEventTrackHelper::Get("show_milestone_page").Send();
}

}  // namespace Velmora
