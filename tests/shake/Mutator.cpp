/*
 * Spoils good input at random, either as raw bytes or as JSON whose values change while the whole
 * still parses. For JSON it picks a node anywhere in the parsed tree and mostly gives it another
 * value of its own type; a string that itself holds JSON goes back through the same choice, so
 * nested documents are spoiled too. Each choice draws on the one generator, so a seed repeats its
 * results only for the same calls in the same order.
 */
#include "shake/Mutator.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/Monkey.h"

namespace Testing::Shake {
namespace {

using Engine::JsonValue;
using Playtest::OneOf;

constexpr std::string_view Integers[] = {"0",    "1",     "-1",         "2",           "3",          "7",
                                         "11",   "40",    "99",         "-7",          "400",        "999",
                                         "5000", "86400", "2147483647", "-2147483648", "1000000000", "253402300799999"};
// Each has a point or an exponent, which makes the parser read a float, so a float stays one. 1e39
// fits a double but not a float.
constexpr std::string_view Fractions[] = {"0.0", "-0.5", "0.999999", "1e-320", "1e9", "1e39", "1e308", "-1e308"};
constexpr std::string_view OtherValues[] = {"null",
                                            "true",
                                            "\"\"",
                                            "[]",
                                            "{}",
                                            "[null]",
                                            "[[]]",
                                            "0.5",
                                            "9223372036854775807",
                                            "-9223372036854775808",
                                            "18446744073709551615"};
constexpr std::string_view Texts[] = {"",  "01/01/0001 00:00:00", "12/31/9999 23:59:59", "01/04/2027 09:00:00",
                                      "0", "{0}{1:G99}{",         "../../x?y#z",         "<size=1e30>a"};
// The zero byte gives its length, since a view made from the bare literal would end at that byte
// and be empty.
constexpr std::string_view Fragments[] = {
    " ",   "\"",  "\\",     "{", "}", "[", ",", "#", "%", "\r\n", "\xff", "\xe4\xb8", "\xf0\x9f\x92\xb0",
    "nan", "inf", {"\0", 1}};

void Collect(JsonValue& value, std::vector<JsonValue*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (JsonValue& member : value) Collect(member, all);
}

}  // namespace

std::string Mutator::Bytes(std::string text, std::span<const std::string_view> words) {
    enum Change { Flip, Cut, Truncate, Repeat, Integer, Fraction, Fragment, Word, Count };

    for (int changes = _random.Range(1, 4); changes > 0; --changes) {
        // One more than the size, so that the end is a valid place too and an empty text does not
        // lead to a modulo by zero.
        const size_t at = Below(text.size() + 1);
        const size_t length = Below(12);
        switch (_random.Range(0, Count)) {
            case Flip:
                if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
                break;
            case Cut:
                text.erase(at, length);
                break;
            case Truncate:
                text.resize(at);
                break;
            case Repeat:
                // Each pass copies at most 11 bytes, and there are at most 99 passes, so the text
                // grows by no more than 1089 bytes.
                for (size_t times = Below(100); times > 0; --times) text.insert(at, text.substr(at, length));
                break;
            case Integer:
                // Puts the number in or lets it overwrite one byte: at 1, 99 turns a5 into a995 or
                // a99.
                text.replace(at, Below(2), OneOf(Integers, _random));
                break;
            case Fraction:
                text.replace(at, Below(2), OneOf(Fractions, _random));
                break;
            case Fragment:
                text.insert(at, OneOf(Fragments, _random));
                break;
            case Word:
                if (!words.empty()) text.insert(at, OneOf(words, _random));
                break;
            default:
                break;
        }
    }
    return text;
}

std::string Mutator::Values(const std::string& json, int count) {
    JsonValue root = JsonValue::parse(json);
    for (int i = 0; i < count; ++i) ChangeOneValue(root);
    return Engine::PrintJson(root);
}

std::string Mutator::Json(const std::string& json) {
    return Below(3) == 0 ? Bytes(json) : Values(json, _random.Range(1, 4));
}

size_t Mutator::Below(size_t limit) {
    return _random.Next() % limit;
}

void Mutator::ChangeOneValue(JsonValue& root) {
    constexpr size_t ChangesForEachOfType = 12;

    // Gathered anew for each change, because the one before may have moved or removed nodes. The
    // root is in the list, so it is never empty.
    std::vector<JsonValue*> all;
    Collect(root, all);
    JsonValue& value = *OneOf(all, _random);
    if (value.is_null() || Below(ChangesForEachOfType) == 0) {
        value = JsonValue::parse(OneOf(OtherValues, _random));
    } else {
        ChangeWithinItsType(value);
    }
}

// Floats must be tested before is_number, which is true of them too. An empty object stays as it
// is, while an empty array gets an integer.
void Mutator::ChangeWithinItsType(JsonValue& value) {
    if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number_float()) {
        value = JsonValue::parse(OneOf(Fractions, _random));
    } else if (value.is_string()) {
        value = ChangedText(value.get<std::string>());
    } else if (value.is_number()) {
        value = JsonValue::parse(OneOf(Integers, _random));
    } else if (value.empty()) {
        if (value.is_array()) value.push_back(JsonValue::parse(OneOf(Integers, _random)));
    } else if (value.is_array() && Below(2) == 0) {
        value.push_back(JsonValue(value[Below(value.size())]));
    } else {
        value.erase(std::next(value.begin(), static_cast<std::ptrdiff_t>(Below(value.size()))));
    }
}

std::string Mutator::ChangedText(const std::string& text) {
    // With exceptions turned off, a text that does not parse gives a discarded value, which is not
    // structured. It counts as plain text, and so does one like 7.
    if (JsonValue::parse(text, nullptr, false).is_structured()) return Json(text);
    return Below(3) == 0 ? Bytes(text) : std::string(OneOf(Texts, _random));
}

}  // namespace Testing::Shake
