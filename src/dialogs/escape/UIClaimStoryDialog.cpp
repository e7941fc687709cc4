/*
 * Numbers the story's pages from one in the guide log, so the page at index 0 is logged as
 * show_escape_guide1.
 */
#include "dialogs/escape/UIClaimStoryDialog.h"

#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberText.h"
#include "guide/graph/GuideNodeGraph.h"

namespace Velmora {
namespace {

const Engine::Registered<UIClaimStoryDialog> registered;

}  // namespace

void UIClaimStoryDialog::OnPageShown(int index) {
    GuideNodeGraph::GuideLogEvent(FormatText("show_escape_guide{0}", index + 1));
}

}  // namespace Velmora
