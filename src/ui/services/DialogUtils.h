#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/AdListener.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/tables/BusinessConfigs.h"
#include "foundation/time/TimeUtils.h"

/// What the dialogs and the HUD share: the road to a rewarded video, the texts of countdowns, and a few questions.
namespace Velmora::DialogUtils {

inline constexpr std::string_view ZERO_HMS_TIME = "00:00:00";
inline constexpr std::string_view ONE_SECOND_HMS_TIME = "00:00:01";

/// Plays a video for the ad place, or opens the dialog that waits for one. A request is ignored while either is under
/// way. The music is silent during the video.
///
/// `onGetReward` runs only if the video earns its reward, and perhaps after its caller is gone: grant the reward from
/// values that it captures, and guard what touches a view with `WhileAlive`.
void ShowAdsOrLoading(const std::string& places, std::function<void()> onGetReward);
/// The same for a caller that follows the video itself.
void ShowAdsOrLoading(const std::string& places, AdListener adListener);

/// "01:02:03". Whole days are dropped, and a negative span counts as none.
std::string TimeSpanToHMSString(TimeSpan span);
/// "26h0m30s", "45s", and nothing for no time.
std::string LeftTimeToString(TimeSpan span);
/// "1:2:3", "1:5", "30.50".
std::string TimeSpanToString(TimeSpan span);
/// "01:02:03", "01:05", "30.50".
std::string TimeSpanToString2(TimeSpan span);

std::string BonusTypeStr(BonusType bonusType);

/// For a price that is a high share of the officers: asks the player, leaves the purchase to `onConfirm` and answers
/// true. For any other it answers false, and the caller buys at once.
bool CheckShowAngelHighPriceNotification(const BigNumber& originPrice, std::function<void()> onConfirm);
/// That share, from 0 to 1; 0 for a price that is not high.
float AngelHighPricePercent(const BigNumber& originPrice);

bool HasCompleteAllMainTask();
bool HasAutoCollectBusiness();
/// Whether some business is automatic or in the middle of a cycle.
bool HasRunningBusiness();
/// The same of one business, or with 99 of any.
bool IsRelativeEffectRevenuePerSec(int id);

}  // namespace Velmora::DialogUtils
