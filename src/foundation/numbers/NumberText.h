#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Velmora {

class BigNumber;

/// Writes a number for the player, the same in every locale. The value is taken to 15 significant digits and then
/// rounded half away from zero.
///
/// | pattern            | 1234.5 gives         |                                                              |
/// |--------------------|----------------------|--------------------------------------------------------------|
/// | "#,0.###", "0.00"  | 1,234.5 and 1234.50  | 0 is a digit always shown, # one shown if needed; `,` groups |
/// | "0%", "P0"         | 123450% and 123,450% |                                                              |
/// | "F2", "N0"         | 1234.50 and 1,235    | that many decimals; N groups                                 |
/// | "G2", "G0", ""     | 1235 and 1234.5      | that many significant digits (0: all), but every whole digit |
///
/// Throws std::invalid_argument for any other pattern.
std::string FormatNumber(double value, std::string_view pattern);

/// One argument of FormatText: a text, a number or an amount.
class TextArgument {
public:
    TextArgument(const char* text) : _value(std::string(text)) {}
    TextArgument(std::string_view text) : _value(std::string(text)) {}
    TextArgument(std::string text) : _value(std::move(text)) {}
    TextArgument(std::integral auto number) : _value(static_cast<double>(number)) {}
    TextArgument(double number) : _value(number) {}
    /// Keeps only the seven digits that a float has, so 0.1f reads "0.1".
    TextArgument(float number);
    TextArgument(const BigNumber& amount);

    /// The pattern applies to numbers only.
    std::string ToString(std::string_view pattern) const;

private:
    std::variant<std::string, double> _value;
};

std::string FormatTextWith(std::string_view format, std::initializer_list<TextArgument> arguments);

/// Fills the numbered places of a player text, each with an optional FormatNumber pattern:
/// `FormatText("{0} x {1:G2}", "Speed", 1.5)`. "{{" and "}}" stand for a brace.
/// Throws std::invalid_argument for a place that is malformed or has no argument.
template <typename... Arguments>
std::string FormatText(std::string_view format, const Arguments&... arguments) {
    return FormatTextWith(format, {TextArgument(arguments)...});
}

}  // namespace Velmora
