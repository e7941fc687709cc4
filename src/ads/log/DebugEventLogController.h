#pragma once

#include <string>

#include "ads/config/VoskMonetizationAdsEnums.h"

/// Opens and closes the one view of the ad debug log.
namespace VoskUnityAdsHelper::DebugEventLogController {

/// Also switches recording on.
void ShowDebugView();
void DismissDebugView();
/// Replaces the configuration that the view shows. The text must hold no secret.
void ProvidePrettyPrintMonetizationAdsConfigJson(AdFormat format, std::string json);

}  // namespace VoskUnityAdsHelper::DebugEventLogController
