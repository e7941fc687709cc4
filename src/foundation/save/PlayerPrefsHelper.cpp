/*
 * Keeps small values in the platform's preferences under an optional tag. Int and float are stored
 * as such; bool goes through int, and 64-bit integers and doubles go through text. The setters end
 * in SaveToDisk(false), directly or through the overload they call. A write that comes too early
 * for a flush waits in the store for a later one.
 */
#include "foundation/save/PlayerPrefsHelper.h"

#include <fmt/core.h>

#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "foundation/numbers/NumberParsing.h"
#include "platform/storage/Preferences.h"

namespace Velmora::PlayerPrefsHelper {
namespace {

constexpr double SAVE_TIME_INTERVAL = 1.0;

/// A singleton, because frame time starts again with each world.
struct LastFlush : Engine::Singleton<LastFlush> {
    double saveTime = 0;
};

Platform::Preferences& Store() {
    return Platform::Use<Platform::Preferences>();
}

}  // namespace

std::string GetCurrenLevelKey(std::string_view key, std::string_view keyTag) {
    return keyTag.empty() ? std::string(key) : fmt::format("{}/{}", keyTag, key);
}

bool HasKey(std::string_view key, std::string_view keyTag) {
    return Store().HasKey(GetCurrenLevelKey(key, keyTag));
}

int GetValue(std::string_view key, int defaultValue, std::string_view keyTag) {
    return Store().GetInt(GetCurrenLevelKey(key, keyTag), defaultValue);
}

bool GetValue(std::string_view key, bool defaultValue, std::string_view keyTag) {
    // Only a stored 1 reads as true; any other number is false, whatever the default.
    return GetValue(key, defaultValue ? 1 : 0, keyTag) == 1;
}

float GetValue(std::string_view key, float defaultValue, std::string_view keyTag) {
    return Store().GetFloat(GetCurrenLevelKey(key, keyTag), defaultValue);
}

std::int64_t GetValue(std::string_view key, std::int64_t defaultValue, std::string_view keyTag) {
    // The number is kept as text, so a text that ParseLong rejects also gives the default.
    return ParseLong(GetValue(key, "", keyTag)).value_or(defaultValue);
}

double GetValue(std::string_view key, double defaultValue, std::string_view keyTag) {
    return ParseDouble(GetValue(key, "", keyTag)).value_or(defaultValue);
}

std::string GetValue(std::string_view key, std::string_view defaultValue, std::string_view keyTag) {
    return Store().GetString(GetCurrenLevelKey(key, keyTag), defaultValue);
}

std::string GetValue(std::string_view key, const char* defaultValue, std::string_view keyTag) {
    // The explicit string_view picks the overload above; the bare pointer would call this one
    // again without end.
    return GetValue(key, std::string_view(defaultValue), keyTag);
}

void SetValue(std::string_view key, int value, std::string_view keyTag) {
    Store().SetInt(GetCurrenLevelKey(key, keyTag), value);
    SaveToDisk(false);
}

void SetValue(std::string_view key, bool value, std::string_view keyTag) {
    SetValue(key, value ? 1 : 0, keyTag);
}

void SetValue(std::string_view key, float value, std::string_view keyTag) {
    Store().SetFloat(GetCurrenLevelKey(key, keyTag), value);
    SaveToDisk(false);
}

void SetValue(std::string_view key, std::int64_t value, std::string_view keyTag) {
    SetValue(key, std::to_string(value), keyTag);
}

void SetValue(std::string_view key, double value, std::string_view keyTag) {
    // fmt writes the shortest text that reads back as the same double, so 0.1 is stored as 0.1.
    SetValue(key, fmt::format("{}", value), keyTag);
}

void SetValue(std::string_view key, std::string_view value, std::string_view keyTag) {
    Store().SetString(GetCurrenLevelKey(key, keyTag), value);
    SaveToDisk(false);
}

void SetValue(std::string_view key, const char* value, std::string_view keyTag) {
    SetValue(key, std::string_view(value), keyTag);
}

void SaveToDisk(bool force) {
    if (!force) {
        double& saveTime = LastFlush::Instance().saveTime;
        // After a flush at 10.0, writes at 10.6 and 11.0 return here, and one at 11.1 flushes. A
        // forced flush leaves saveTime alone, so it does not put off the next one.
        if (Engine::Time::Now() - saveTime <= SAVE_TIME_INTERVAL) return;
        saveTime = Engine::Time::Now();
    }
    Store().Save();
}

}  // namespace Velmora::PlayerPrefsHelper
