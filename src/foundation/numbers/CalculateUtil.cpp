/*
 * Orders dotted version names by comparing their parts as numbers, and by the count of parts when
 * the shared ones are equal.
 */
#include "foundation/numbers/CalculateUtil.h"

#include <algorithm>

#include "foundation/numbers/NumberParsing.h"
#include "foundation/numbers/Rounding.h"

namespace Velmora::CalculateUtil {

int CompareVersionName(std::string_view firstVersionName, std::string_view secondVersionName) {
    const std::vector<std::string_view> first = Split(firstVersionName, '.');
    const std::vector<std::string_view> second = Split(secondVersionName, '.');
    for (std::size_t part = 0; part < std::min(first.size(), second.size()); ++part) {
        // Held as doubles because the difference of two ints can overflow an int; TruncateToInt
        // stops at the int limits.
        const double firstNumber = ParseInt(first[part]).value_or(0);
        const double secondNumber = ParseInt(second[part]).value_or(0);
        if (firstNumber != secondNumber) return TruncateToInt(firstNumber - secondNumber);
    }
    // "1.2.0" against "1.2" gives 3 - 2 = 1.
    return static_cast<int>(std::ssize(first) - std::ssize(second));
}

}  // namespace Velmora::CalculateUtil
