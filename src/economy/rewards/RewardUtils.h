#pragma once

#include <string_view>

#include "foundation/records/RewardItem.h"

/// Turns the reward strings of the tables into rewards, and grants them.
///
/// A reward string is `type:id:amount`, where the amount may be a range `low|high`. Cash takes a fourth field: `0`
/// makes the amount a number of seconds of income. So "1:1:30:0" is half a minute's income, "1:2:10|20" is ten to
/// twenty diamonds, "1:3:5" is five gold tickets and "2:0:3" is three uses of the cash express.
namespace Velmora::RewardUtils {

/// Throws std::invalid_argument for a malformed string.
RewardItem GenerateRewardItem(std::string_view reward);
/// The kind of reward that the string names, without drawing or pricing its amount.
PropType PropTypeOf(std::string_view reward);
/// So many seconds of what the automatic businesses earn now.
RewardItem IncomeReward(double seconds);

void ClaimReward(const RewardItem& reward, std::string_view reason);

}  // namespace Velmora::RewardUtils
