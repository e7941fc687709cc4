#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/fields/Fields.h"

namespace Engine {

/// Members keep the order in which they were written.
using JsonValue = nlohmann::ordered_json;

/// Throws `FieldError` for a text that is no JSON, or that is nested deeper than any record.
JsonValue ParseJson(std::string_view text);
/// Empty for any text but a JSON object.
std::optional<JsonValue> ParseJsonObject(std::string_view text);
/// The text under that name; empty when `json` is no object or has no such text.
std::optional<std::string> TextMember(const JsonValue& json, std::string_view name);
/// Compact text. Bytes that are no UTF-8 are replaced.
std::string PrintJson(const JsonValue& json);

/// Members that no field takes are skipped, and a null leaves its field as it is (an optional one, empty). A value of
/// the wrong type throws `FieldError`, whose message never holds a value of the input.
void ReadJson(const JsonValue& json, const Field& field);
void ReadJsonText(std::string_view text, const Field& field);
/// Members follow the order of the field list; an empty optional is null.
JsonValue WriteJson(const Field& field);
std::string WriteJsonText(const Field& field);
/// The same into `text`, which keeps its memory: a string that has room for it allocates nothing, unless the field
/// holds a text that is no UTF-8 or any JSON as it stands.
void WriteJsonText(const Field& field, std::string& text);

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJsonText(text, Field(value));
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    // One list serves reading and writing, so it cannot be const; writing changes nothing.
    return WriteJsonText(Field(const_cast<T&>(value)));
}

template <class T>
void ToJson(const T& value, std::string& text) {
    WriteJsonText(Field(const_cast<T&>(value)), text);
}

/// A field that holds any JSON as it stands.
template <>
struct Codec<JsonValue> {
    static void Transfer(Fields& fields, JsonValue& value);
};

}  // namespace Engine
