/*
 * Adds to the paged story a changing prompt, an event for each tap, and a record that the story
 * was seen.
 */
#include "dialogs/story/UIStoryDialog.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "foundation/numbers/NumberText.h"
#include "foundation/records/UserData.h"
#include "guide/graph/GuideNodeGraph.h"

namespace Velmora {
namespace {

const Engine::Registered<UIStoryDialog> registered;

}  // namespace

void UIStoryDialog::Describe(Engine::Fields& fields) {
    StoryDialogBase::Describe(fields);
    fields.Required("tapTMP", _tapTMP);
}

void UIStoryDialog::OnPageShown(int index) {
    // The last page has index PageCount() - 1, so a story of one page says "Start" at once.
    _tapTMP->SetText(index == PageCount() - 1 ? "Start" : "TAP TO CONTINUE");
}

void UIStoryDialog::OnPageTurned(int index) {
    GuideNodeGraph::GuideLogEvent(FormatText("click_face{0}", index));
    // Set only by the tap past the last page, so leaving earlier doesn't count as seen.
    if (index >= PageCount()) Player().CurrentUserVariedData().UiDisplayer.HasShowedGameBeginStory = true;
}

}  // namespace Velmora
