/*
 * Moves values between C++ fields and JSON by walking the field list. For reading, the text is
 * parsed into a JsonValue and a chain of readers descends into it, each linked to the one around
 * it so that an error can name its path. For writing there are two ways, into a JsonValue tree or
 * straight into a string the caller may reuse. Both must give the same text, so the string writer
 * borrows the library's number conversion and hands it any text that is not UTF-8. A value that
 * writes nothing becomes null.
 */
#include "engine/fields/Json.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Bounds both the parser and the text writer, whose array of levels has this size.
constexpr int MaxDepth = 64;

/// Reads one value; each member and item gets a reader of its own.
class JsonReader final : public Fields {
public:
    // Keeps references only: json, outer and the text behind name must outlive the reader. Without
    // outer it is the root, which has no name.
    explicit JsonReader(const JsonValue& json, const JsonReader* outer = nullptr, std::string_view name = {})
        : Fields(Purpose::Read), _json(json), _outer(outer), _name(name) {}

    const JsonValue& Json() const { return _json; }

    std::string Where() const override {
        // The path starts at the first member, as the root is nameless: the member size in the
        // first item of items gives "items.0.size", with no leading dot.
        return _outer && _outer->_outer ? fmt::format("{}.{}", _outer->Where(), _name) : std::string(_name);
    }

    using Fields::Value;

    void Value(bool& value) override {
        if (Holds(_json.is_boolean(), "true or false")) value = _json.get<bool>();
    }

    void Value(std::int64_t& value) override {
        if (Holds(IsWholeNumber(), "a whole number")) value = _json.get<std::int64_t>();
    }

    void Value(double& value) override {
        if (Holds(_json.is_number(), "a number")) value = _json.get<double>();
    }

    void Value(std::string& value) override {
        if (Holds(_json.is_string(), "a text")) value = _json.get<std::string>();
    }

    // Member never passes a null on, so this is false just for a null at the root, in a list or in
    // a map, where it empties an optional.
    bool HasValue(bool /*present*/) override { return !_json.is_null(); }

    // A null passes, and each member then counts as not given, since find answers end() for
    // anything but an object.
    void BeginRecord() override { Holds(_json.is_object(), "an object"); }

    void Member(std::string_view name, const Field& field, Presence presence) override {
        const auto member = _json.find(name);
        if (member != _json.end() && !member->is_null()) return ReadInner(*member, name, field);
        if (presence == Presence::Required) Fail(fmt::format("{} is missing", name));
    }

    size_t BeginList(size_t /*count*/) override { return Holds(_json.is_array(), "a list") ? _json.size() : 0; }

    void Item(size_t index, const Field& field) override { ReadInner(_json[index], std::to_string(index), field); }

    std::vector<std::string> BeginMap() override {
        std::vector<std::string> keys;
        if (!Holds(_json.is_object(), "an object")) return keys;
        for (const auto& entry : _json.items()) keys.push_back(entry.key());
        return keys;
    }

    void Entry(const std::string& key, const Field& field) override { ReadInner(_json.at(key), key, field); }

private:
    // The inner reader is gone when this returns, so it may point to this reader and view a name
    // that is a temporary, such as the text of an index.
    void ReadInner(const JsonValue& json, std::string_view name, const Field& field) const {
        JsonReader inner(json, this, name);
        field.Transfer(inner);
    }

    /// False for null; throws for any other value that does not fit.
    bool Holds(bool fits, std::string_view expected) const {
        if (!fits && !_json.is_null()) Fail(fmt::format("expected {}, found {}", expected, _json.type_name()));
        return fits;
    }

    // Whether the number fits an int64_t exactly. The parser stores literals without a minus as
    // unsigned, so 9223372036854775808 is turned away by in_range. A float counts when it has no
    // fraction: 3.0 and 1e3 pass, 2.5 does not. The bound also stops infinity and keeps the later
    // conversion defined.
    bool IsWholeNumber() const {
        if (_json.is_number_unsigned()) return std::in_range<std::int64_t>(_json.get<std::uint64_t>());
        if (!_json.is_number_float()) return _json.is_number_integer();
        const auto number = _json.get<double>();
        return number == std::trunc(number) && std::abs(number) < 0x1p63;
    }

    const JsonValue& _json;
    const JsonReader* _outer;
    std::string_view _name;
};

/// Writes one value; each member and item gets a writer of its own.
class JsonWriter final : public Fields {
public:
    explicit JsonWriter(JsonValue& json) : Fields(Purpose::Write), _json(json) {}

    JsonValue& Json() { return _json; }

    void Value(bool& value) override { _json = value; }
    void Value(std::int64_t& value) override { _json = value; }
    void Value(double& value) override { _json = value; }
    void Value(std::string& value) override { _json = value; }

    /// By way of its shortest text, so that 0.1F is written as 0.1.
    void Value(float& value) override {
        // An infinity or NaN has no JSON text to parse, so it is stored as it is and later printed
        // as null. A float such as 2.0F may format as "2", which parses as an integer; get<double>
        // makes it a floating-point number again.
        _json = std::isfinite(value) ? JsonValue::parse(fmt::format("{}", value)).get<double>() : double{value};
    }

    void BeginRecord() override { _json = JsonValue::object(); }

    void Member(std::string_view name, const Field& field, Presence /*presence*/) override {
        Entry(std::string(name), field);
    }

    size_t BeginList(size_t count) override {
        _json = JsonValue::array();
        return count;
    }

    // A fresh writer builds each item as a whole value, so an empty optional, which writes
    // nothing, still takes its place in the list as null.
    void Item(size_t /*index*/, const Field& field) override { _json.push_back(WriteJson(field)); }

    std::vector<std::string> BeginMap() override {
        BeginRecord();
        return {};
    }

    void Entry(const std::string& key, const Field& field) override { _json[key] = WriteJson(field); }

private:
    JsonValue& _json;
};

/// Whether every byte of the text belongs to a whole, shortest UTF-8 sequence of a code point that is no surrogate.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Past the end this answers 0, which is no tail byte, so a sequence cut short by the end
        // of the text fails.
        const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0U; };
        const auto isTail = [&](size_t at) { return (byte(at) & 0xC0U) == 0x80U; };
        size_t length = 0;
        if (lead < 0x80U) {
            length = 1;
        } else if (lead >= 0xC2U && lead <= 0xDFU) {
            length = 2;
        } else if (lead >= 0xE0U && lead <= 0xEFU) {
            const unsigned second = byte(i + 1);
            // After 0xE0 a smaller second byte would spell a code point that fits in two bytes;
            // after 0xED a larger one would spell a surrogate.
            if ((lead == 0xE0U && second < 0xA0U) || (lead == 0xEDU && second > 0x9FU)) return false;
            length = 3;
        } else if (lead >= 0xF0U && lead <= 0xF4U) {
            const unsigned second = byte(i + 1);
            // After 0xF0 a smaller second byte would be an overlong form; after 0xF4 a larger one
            // would go past U+10FFFF.
            if ((lead == 0xF0U && second < 0x90U) || (lead == 0xF4U && second > 0x8FU)) return false;
            length = 4;
        } else {
            return false;
        }
        for (size_t tail = 1; tail < length; ++tail) {
            if (!isTail(i + tail)) return false;
        }
        i += length;
    }
    return true;
}

/// Writes compact text as it walks, the same as `PrintJson(WriteJson(field))`, into a string that keeps its memory.
class JsonTextWriter final : public Fields {
public:
    explicit JsonTextWriter(std::string& text) : Fields(Purpose::Write), _text(text) {}

    // The walk comes back here for each member and item, and plain values use up a level too: a
    // number inside 63 lists takes the last one, inside 64 it throws.
    void Write(const Field& field) {
        if (_depth == MaxDepth) throw FieldError("the value is nested too deeply");
        // Siblings share a slot, so it is reset here. The reference outlasts the nested calls
        // because the array never moves.
        Level& level = _levels[_depth++] = {};
        const size_t start = _text.size();
        field.Transfer(*this);
        --_depth;
        // Closed here because lists and maps have no end call of their own.
        if (level.close != 0) {
            _text += level.close;
        } else if (_text.size() == start) {
            // Nothing was written, as for an empty optional. An empty text does not come here,
            // since it adds two quotes.
            _text += "null";
        }
    }

    void Value(bool& value) override { _text += value ? "true" : "false"; }
    void Value(std::int64_t& value) override { AppendNumber(value); }
    void Value(double& value) override { AppendNumber(value); }
    void Value(std::string& value) override { AppendString(value); }
    void WriteText(std::string_view text) override { AppendString(text); }

    /// By way of its shortest text, so that 0.1F is written as 0.1.
    void Value(float& value) override {
        if (!std::isfinite(value)) return AppendNumber(double{value});
        std::array<char, 32> shortest{};
        const char* end = fmt::format_to_n(shortest.data(), shortest.size(), "{}", value).out;
        double wide = 0;
        // Reads the short text back as the nearest double; widening 0.1F directly would give
        // 0.10000000149011612.
        std::from_chars(shortest.data(), end, wide);
        AppendNumber(wide);
    }

    void BeginRecord() override { Open('{', '}'); }

    void Member(std::string_view name, const Field& field, Presence /*presence*/) override {
        // Has to come before Write, while the current level is still the record's and not the
        // member's.
        Separate();
        AppendString(name);
        _text += ':';
        Write(field);
    }

    size_t BeginList(size_t count) override {
        Open('[', ']');
        return count;
    }

    void Item(size_t /*index*/, const Field& field) override {
        Separate();
        Write(field);
    }

    std::vector<std::string> BeginMap() override {
        Open('{', '}');
        return {};
    }

    void Entry(const std::string& key, const Field& field) override { Member(key, field, Presence::Optional); }

    void Append(const JsonValue& json) { _text += PrintJson(json); }

private:
    /// One value being written: whether it opened an object or a list, and whether that has anything in it yet.
    struct Level {
        char close = 0;
        bool empty = true;
    };

    Level& Current() { return _levels[_depth - 1]; }

    void Open(char open, char close) {
        if (Current().close != 0) return;
        _text += open;
        Current().close = close;
    }

    void Separate() {
        // The first call finds empty true and adds nothing, later ones add the comma: 1, 2 and 3
        // become 1,2,3.
        if (!std::exchange(Current().empty, false)) _text += ',';
    }

    void AppendNumber(std::int64_t value) {
        std::array<char, 24> digits{};
        _text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
    }

    void AppendNumber(double value) {
        // JSON has no infinity or NaN. The library prints null for them too, and its to_chars
        // takes finite numbers only.
        if (!std::isfinite(value)) {
            _text += "null";
            return;
        }
        // The library's own conversion, so that the text is the same as its printer's.
        std::array<char, 64> digits{};
        _text.append(digits.data(), nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value));
    }

    void AppendString(std::string_view value) {
        // The library puts replacement characters in for the bad bytes, at the cost of extra
        // memory.
        if (!IsUtf8(value)) {
            _text += PrintJson(JsonValue(value));
            return;
        }
        _text += '"';
        for (const char character : value) {
            switch (character) {
                case '\b':
                    _text += "\\b";
                    break;
                case '\t':
                    _text += "\\t";
                    break;
                case '\n':
                    _text += "\\n";
                    break;
                case '\f':
                    _text += "\\f";
                    break;
                case '\r':
                    _text += "\\r";
                    break;
                case '"':
                    _text += "\\\"";
                    break;
                case '\\':
                    _text += "\\\\";
                    break;
                default:
                    // The cast matters where char is signed: a byte such as 0xC3 would be negative
                    // there and pass for a control character.
                    if (static_cast<unsigned char>(character) < 0x20U) {
                        std::array<char, 8> escape{};
                        fmt::format_to_n(escape.data(), escape.size(), "\\u{:04x}", static_cast<unsigned>(character));
                        _text.append(escape.data(), 6);
                    } else {
                        _text += character;
                    }
            }
        }
        _text += '"';
    }

    std::string& _text;
    std::array<Level, MaxDepth> _levels{};
    int _depth = 0;
};

}  // namespace

JsonValue ParseJson(std::string_view text) {
    // Runs as the parser enters an object or list and for each value, so a deep text is stopped
    // before the rest is built. FieldError is none of the library's exceptions and so passes both
    // handlers below.
    const auto limitDepth = [](int depth, JsonValue::parse_event_t /*event*/, JsonValue& /*parsed*/) {
        if (depth > MaxDepth) throw FieldError("the JSON is nested too deeply");
        return true;
    };
    // The library's own messages quote the input, which may be a secret.
    try {
        return JsonValue::parse(text, limitDepth);
    } catch (const JsonValue::parse_error& error) {
        throw FieldError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const JsonValue::exception&) {
        // Reached by errors other than syntax, such as a number too large for a double, like
        // 1e999.
        throw FieldError("not valid JSON");
    }
}

// Nesting that is too deep also gives an empty result, as ParseJson reports it with a FieldError.
std::optional<JsonValue> ParseJsonObject(std::string_view text) {
    try {
        JsonValue json = ParseJson(text);
        if (!json.is_object()) return std::nullopt;
        return std::make_optional<JsonValue>(std::move(json));
    } catch (const FieldError&) {
        return std::nullopt;
    }
}

std::optional<std::string> TextMember(const JsonValue& json, std::string_view name) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

// Here -1 means no line breaks or indentation, and false leaves characters beyond ASCII unescaped.
// The library's default handler would throw for bad bytes.
std::string PrintJson(const JsonValue& json) {
    return json.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

void ReadJson(const JsonValue& json, const Field& field) {
    JsonReader reader(json);
    field.Transfer(reader);
}

void ReadJsonText(std::string_view text, const Field& field) {
    // The parsed value is a temporary that lives until ReadJson returns, as long as the reader
    // refers to it.
    ReadJson(ParseJson(text), field);
}

JsonValue WriteJson(const Field& field) {
    JsonValue json;
    JsonWriter writer(json);
    field.Transfer(writer);
    return json;
}

std::string WriteJsonText(const Field& field) {
    std::string text;
    WriteJsonText(field, text);
    return text;
}

// The text is built in place, so if the walk throws, it holds the part written so far.
void WriteJsonText(const Field& field, std::string& text) {
    text.clear();
    JsonTextWriter writer(text);
    writer.Write(field);
}

// Fields has no call for raw JSON, so the three JSON classes are told apart by their type. In any
// other walk no cast matches and value stays as it is.
void Codec<JsonValue>::Transfer(Fields& fields, JsonValue& value) {
    if (auto* reader = dynamic_cast<JsonReader*>(&fields)) value = reader->Json();
    if (auto* writer = dynamic_cast<JsonWriter*>(&fields)) writer->Json() = value;
    if (auto* writer = dynamic_cast<JsonTextWriter*>(&fields)) writer->Append(value);
}

}  // namespace Engine
