/*
 * Writes numbers by pattern and fills the places of a text with them. A pattern is read into a
 * Layout, the magnitude is turned into decimal digits and rounded there, and the digits are then
 * written out under that Layout. Sign and percent mark are added last, so the digit code deals
 * with magnitudes only. FormatTextWith walks its text once and hands each place to FillPlace,
 * where numbers come back to FormatNumber and texts pass through as they are.
 */
#include "foundation/numbers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "foundation/numbers/BigNumber.h"
#include "foundation/numbers/NumberParsing.h"

namespace Velmora {
namespace {

constexpr int DoubleDigits = 15;
constexpr int DigitsPerGroup = 3;

/// A magnitude in decimal, so that rounding follows the digits that a reader sees and not their binary neighbours.
class Decimal {
public:
    // Takes the digits and the exponent from the scientific form. 1234.5 is written
    // 1.23450000000000e+03, which leaves the digits 123450000000000 and 3 + 1 = 4 whole digits;
    // 0.05 has the exponent -2 and so -1 whole digits.
    explicit Decimal(double magnitude) {
        const std::string scientific = fmt::format("{:.{}e}", magnitude, DoubleDigits - 1);
        const std::size_t exponentMark = scientific.find('e');
        _digits = scientific.substr(0, exponentMark).erase(1, 1);
        _wholeDigits = magnitude == 0 ? 0 : std::stoi(scientific.substr(exponentMark + 1)) + 1;
    }

    /// Zero or less for a magnitude below 1: minus the number of zeros after the point.
    int WholeDigits() const { return _wholeDigits; }
    bool IsZero() const { return _digits.find_first_not_of('0') == std::string::npos; }

    /// Place 0 holds the ones, 1 the tens and -1 the tenths.
    char DigitAt(int place) const {
        // In 1234.5 the tenths are at index 4 - 1 + 1 = 4, the digit 5. Places outside the stored
        // digits read as 0, so dropped digits need no padding.
        const int index = _wholeDigits - 1 - place;
        return index >= 0 && index < std::ssize(_digits) ? _digits[static_cast<std::size_t>(index)] : '0';
    }

    void Round(int decimals) {
        // This digit has to be read before the resize below cuts it off.
        const bool roundsUp = DigitAt(-decimals - 1) >= '5';
        _digits.resize(static_cast<std::size_t>(std::clamp(_wholeDigits + decimals, 0, DoubleDigits)));
        if (!roundsUp) return;

        while (!_digits.empty() && _digits.back() == '9') _digits.pop_back();
        // Nothing but nines was kept, or nothing at all, so the carry makes a new leading 1.
        // Rounding 9.99 to one decimal keeps 99, drops both and ends as the digit 1 with two whole
        // digits, which reads as 10.
        if (_digits.empty()) {
            _digits.push_back('0');
            ++_wholeDigits;
        }
        ++_digits.back();
    }

private:
    std::string _digits;
    int _wholeDigits = 0;
};

/// What a pattern asks for.
struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    int significantDigits = 0;  ///< When set, it decides the decimals.
    bool grouped = false;
    bool percent = false;
};

// Needs a pattern that is not empty, which ReadPattern ensures. A missing, malformed or negative
// count becomes -1 and leads to the exception, so "F" alone is refused.
Layout ReadLetterPattern(std::string_view pattern) {
    const int digits = ParseInt(pattern.substr(1)).value_or(-1);
    const char letter = digits < 0 ? '?' : pattern.front();
    switch (letter) {
        case 'G':
            return {.significantDigits = digits == 0 ? DoubleDigits : digits};
        case 'F':
        case 'N':
        case 'P':
            return {.minDecimals = digits, .maxDecimals = digits, .grouped = letter != 'F', .percent = letter == 'P'};
        default:
            throw std::invalid_argument(fmt::format("\"{}\" is no number pattern", pattern));
    }
}

Layout ReadPattern(std::string_view pattern) {
    if (pattern.empty()) return {.significantDigits = DoubleDigits};
    if (pattern.find_first_not_of("#0,.%") != std::string_view::npos) return ReadLetterPattern(pattern);

    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(whole.size());
    const auto count = [](std::string_view text, char mark) {
        return static_cast<int>(std::ranges::count(text, mark));
    };
    // "#,0.###" gives at least one whole digit, no required decimals, at most three, and grouping.
    return {.minWholeDigits = count(whole, '0'),
            .minDecimals = count(fraction, '0'),
            .maxDecimals = count(fraction, '0') + count(fraction, '#'),
            .grouped = count(whole, ',') > 0,
            .percent = pattern.ends_with('%')};
}

std::string WriteDigits(const Decimal& value, const Layout& layout) {
    std::string text;
    // Starting at the minimum width puts the 0 in front of 0.05, whose own whole digits number
    // less than one.
    for (int place = std::max(value.WholeDigits(), layout.minWholeDigits) - 1; place >= 0; --place) {
        text += value.DigitAt(place);
        if (layout.grouped && place > 0 && place % DigitsPerGroup == 0) text += ',';
    }

    // Trailing zeros go until the required decimals are reached: 1234.5 under "#,0.###" shrinks
    // from three decimals to one.
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && value.DigitAt(-decimals) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int place = 1; place <= decimals; ++place) text += value.DigitAt(-place);
    return text;
}

/// `place` is what stands between the braces: "1" or "1:G2".
std::string FillPlace(std::string_view place, std::initializer_list<TextArgument> arguments) {
    const std::size_t colon = place.find(':');
    const int index = ParseInt(place.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        throw std::invalid_argument(fmt::format("No argument for the place {{{}}} of a text", place));
    }
    // A place without a colon gets the empty pattern, which stands for all 15 significant digits.
    return std::data(arguments)[index].ToString(colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    Layout layout = ReadPattern(pattern);
    if (layout.percent) value *= 100;
    // These values have to leave before Decimal, which needs an exponent in the text it takes
    // apart.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    Decimal magnitude(std::abs(value));
    if (layout.significantDigits > 0) {
        // "G2" leaves 2 - 1 = 1 decimal for 1.5 and none for 1234.5. For 0.05 it leaves 2 + 1 = 3,
        // of which WriteDigits drops the trailing zero.
        layout.maxDecimals = std::max(0, layout.significantDigits - magnitude.WholeDigits());
    }
    magnitude.Round(layout.maxDecimals);

    // Decided after rounding, so that -0.4 without decimals reads "0" and not "-0".
    const bool negative = value < 0 && !magnitude.IsZero();
    return fmt::format("{}{}{}", negative ? "-" : "", WriteDigits(magnitude, layout), layout.percent ? "%" : "");
}

// Going through text turns 0.1f into the double nearest to 0.1 instead of 0.10000000149.
// ParseDouble refuses infinity and NaN, and then the number itself is kept.
TextArgument::TextArgument(float number) : _value(ParseDouble(fmt::format("{:.7g}", number)).value_or(number)) {}

TextArgument::TextArgument(const BigNumber& amount) : _value(amount.ToString()) {}

std::string TextArgument::ToString(std::string_view pattern) const {
    if (const double* number = std::get_if<double>(&_value)) return FormatNumber(*number, pattern);
    return std::get<std::string>(_value);
}

std::string FormatTextWith(std::string_view format, std::initializer_list<TextArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        // Doubled braces must be tested first, or "{{" would be taken for the start of a place. A
        // single closing brace outside a place is copied as it is.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (rest.starts_with('{')) {
            const std::size_t end = rest.find('}');
            if (end == std::string_view::npos) {
                throw std::invalid_argument(fmt::format("A brace is left open in \"{}\"", format));
            }
            text += FillPlace(rest.substr(1, end - 1), arguments);
            rest.remove_prefix(end + 1);
        } else {
            text += rest.front();
            rest.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace Velmora
