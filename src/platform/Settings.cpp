/*
 * Flattens nested JSON objects into one map of dotted keys, where each entry holds a typed value
 * and the folder of the file that gave it. The constructor declares the keys from the first file;
 * after that, MergeFile can only replace values with others of the same type. Both go through
 * Merge, which checks the cipher keys last and puts the file's path in front of any error.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Paths.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

using nlohmann::json;

struct CipherKey {
    std::string_view setting;
    std::size_t length;
};

constexpr CipherKey CipherKeys[] = {{"save.key", 32}, {"events.key", 16}};

/// In the order of the alternatives of a setting's value.
constexpr const char* TypeNames[] = {"a text", "true or false", "a number"};

// Integers become doubles too. Null, arrays and objects give nothing, which the caller reports.
std::optional<std::variant<std::string, bool, double>> ToValue(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
}

/// The parser's own message is not passed on: it quotes the text, which may be a key.
json ParseObject(std::string_view text) {
    try {
        json parsed = json::parse(text);
        if (!parsed.is_object()) throw std::runtime_error("the settings must be a JSON object");
        return parsed;
    } catch (const json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        throw std::runtime_error(fmt::format("line {} is not valid JSON", std::ranges::count(before, '\n') + 1));
    }
}

/// Quoted and escaped, so that a message stays on one line whatever the key holds.
std::string Quoted(std::string_view key) {
    return json(key).dump();
}

}  // namespace

Settings::Settings() {
    const std::string path = ConfigFolder() + "/settings.json";
    Merge(Files::Read(path), path, ConfigFolder(), NewKeys::Declare);
}

void Settings::MergeFile(const std::string& path) {
    const std::string text = Files::Read(path);
    // Made absolute, so that a later change of the working directory does not move the files that
    // the settings name.
    Merge(text, path, std::filesystem::absolute(path).parent_path(), NewKeys::Refuse);
}

void Settings::Merge(std::string_view text, const std::string& source, const std::string& folder, NewKeys newKeys) {
    try {
        MergeObject(ParseObject(text), "", folder, newKeys);
        // Looks at the merged values, so a file that leaves these keys out passes with the earlier
        // ones.
        CheckCipherKeys();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    }
}

void Settings::MergeObject(const json& object, const std::string& prefix, const std::string& folder, NewKeys newKeys) {
    for (const auto& [name, member] : object.items()) {
        const std::string key = prefix + name;
        const auto known = _entries.find(key);
        // {"save": {"key": "..."}} becomes save.key. When new keys are refused, only a group that
        // already has keys is entered; any other object falls through and is reported as an
        // unknown setting.
        if (known == _entries.end() && member.is_object() && (newKeys == NewKeys::Declare || IsGroup(key))) {
            MergeObject(member, key + ".", folder, newKeys);
            continue;
        }
        const auto value = ToValue(member);
        if (known == _entries.end()) {
            if (newKeys == NewKeys::Refuse || !value) throw std::runtime_error("unknown setting " + Quoted(key));
        } else if (const std::size_t type = known->second.value.index(); !value || value->index() != type) {
            throw std::runtime_error(fmt::format("{} must be {}", Quoted(key), TypeNames[type]));
        }
        // The folder changes with the value, so a relative path starts from the file that gave it
        // last.
        _entries[key] = {*value, folder};
    }
}

bool Settings::IsGroup(const std::string& key) const {
    // The map is sorted, so if any key starts with this prefix, the first key not below the prefix
    // does.
    const auto first = _entries.lower_bound(key + ".");
    return first != _entries.end() && first->first.starts_with(key + ".");
}

void Settings::CheckCipherKeys() const {
    for (const auto& [setting, length] : CipherKeys) {
        const std::string& key = Text(setting);
        if (key.size() != length || !std::ranges::all_of(key, isascii)) {
            throw std::runtime_error(fmt::format("{} must be {} ASCII characters long", Quoted(setting), length));
        }
    }
}

template <class T>
const T& Settings::Get(std::string_view key) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end() || !std::holds_alternative<T>(entry->second.value)) {
        throw std::runtime_error("settings.json has no setting of that type named " + Quoted(key));
    }
    return std::get<T>(entry->second.value);
}

const std::string& Settings::Text(std::string_view key) const {
    return Get<std::string>(key);
}

bool Settings::Flag(std::string_view key) const {
    return Get<bool>(key);
}

double Settings::Number(std::string_view key) const {
    return Get<double>(key);
}

std::string Settings::Path(std::string_view key) const {
    const std::string& path = Text(key);
    // An empty text stays empty instead of turning into the folder itself.
    if (path.empty()) return path;
    // Joining drops the folder when the path is absolute.
    return std::filesystem::path(_entries.find(key)->second.folder) / path;
}

void Settings::SetText(std::string_view key, std::string value) {
    Text(key);  // Throws unless there is such a setting.
    _entries.find(key)->second.value = std::move(value);
}

}  // namespace Platform
