#pragma once

#include <string_view>

namespace Velmora::CalculateUtil {

/// Negative, zero or positive as the first version is older than, equal to or newer than the second. "1.10" is newer
/// than "1.9", and "1.2.0" than "1.2". A part that is no number counts as 0.
int CompareVersionName(std::string_view firstVersionName, std::string_view secondVersionName);

}  // namespace Velmora::CalculateUtil
