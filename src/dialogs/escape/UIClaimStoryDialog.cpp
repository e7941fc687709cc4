#include "dialogs/escape/UIClaimStoryDialog.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "backend/tracking/TrackService.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/NumberText.h"

namespace Velmora {
namespace {

const Engine::Registered<UIClaimStoryDialog> registered;

}  // namespace

void UIClaimStoryDialog::OnPageShown(int index) {
    const std::string moment = FormatText("show_escape_guide{0}", index + 1);
    TrackService::Instance().LogEvent("user_guide3", TrackHelper::CommonEventKey, moment);
    KorbEventTrackHelper::Get("user_guide3").GuideMoment(moment).Send();
}

}  // namespace Velmora
