#include "engine/fields/Json.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr int MaxDepth = 64;

/// Reads one value; each member and item gets a reader of its own.
class JsonReader final : public Fields {
public:
    explicit JsonReader(const JsonValue& json, const JsonReader* outer = nullptr, std::string_view name = {})
        : Fields(Purpose::Read), _json(json), _outer(outer), _name(name) {}

    const JsonValue& Json() const { return _json; }

    std::string Where() const override {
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

    bool HasValue(bool /*present*/) override { return !_json.is_null(); }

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
    void ReadInner(const JsonValue& json, std::string_view name, const Field& field) const {
        JsonReader inner(json, this, name);
        field.Transfer(inner);
    }

    /// False for null; throws for any other value that does not fit.
    bool Holds(bool fits, std::string_view expected) const {
        if (!fits && !_json.is_null()) Fail(fmt::format("expected {}, found {}", expected, _json.type_name()));
        return fits;
    }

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

    void Item(size_t /*index*/, const Field& field) override { _json.push_back(WriteJson(field)); }

    std::vector<std::string> BeginMap() override {
        BeginRecord();
        return {};
    }

    void Entry(const std::string& key, const Field& field) override { _json[key] = WriteJson(field); }

private:
    JsonValue& _json;
};

}  // namespace

JsonValue ParseJson(std::string_view text) {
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
        throw FieldError("not valid JSON");
    }
}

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

std::string PrintJson(const JsonValue& json) {
    return json.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

void ReadJson(const JsonValue& json, const Field& field) {
    JsonReader reader(json);
    field.Transfer(reader);
}

void ReadJsonText(std::string_view text, const Field& field) {
    ReadJson(ParseJson(text), field);
}

JsonValue WriteJson(const Field& field) {
    JsonValue json;
    JsonWriter writer(json);
    field.Transfer(writer);
    return json;
}

std::string WriteJsonText(const Field& field) {
    return PrintJson(WriteJson(field));
}

void Codec<JsonValue>::Transfer(Fields& fields, JsonValue& value) {
    if (auto* reader = dynamic_cast<JsonReader*>(&fields)) value = reader->Json();
    if (auto* writer = dynamic_cast<JsonWriter*>(&fields)) writer->Json() = value;
}

}  // namespace Engine
