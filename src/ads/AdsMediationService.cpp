#include "ads/AdsMediationService.h"

namespace Velmora {

void AdsMediationService::Initialize() {
    // WIRE: VoskVideoAdHelper::Instance().StartWithConfigure(model);
}

bool AdsMediationService::CanShowVideoAd(const std::string& /*place*/) {
    // WIRE: VoskVideoAdHelper::Instance().IsVideoReady(place);
    return false;
}

void AdsMediationService::ShowVideo(const std::string& /*place*/, AdListener /*listener*/) {
    // WIRE: VoskVideoAdHelper::Instance().PlayVideo(place);
}

}  // namespace Velmora
