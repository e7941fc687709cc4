#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Typed access to the preferences, the small values that live outside the save file. The type of the value or default
/// chooses the stored form. A write is in the store at once, but reaches the disk at most once a second.
namespace Velmora::PlayerPrefsHelper {

/// "tag/key", or the key alone without a tag.
std::string GetCurrenLevelKey(std::string_view key, std::string_view keyTag);
bool HasKey(std::string_view key, std::string_view keyTag = {});

int GetValue(std::string_view key, int defaultValue, std::string_view keyTag = {});
bool GetValue(std::string_view key, bool defaultValue, std::string_view keyTag = {});
float GetValue(std::string_view key, float defaultValue, std::string_view keyTag = {});
std::int64_t GetValue(std::string_view key, std::int64_t defaultValue, std::string_view keyTag = {});
double GetValue(std::string_view key, double defaultValue, std::string_view keyTag = {});
std::string GetValue(std::string_view key, std::string_view defaultValue, std::string_view keyTag = {});

void SetValue(std::string_view key, int value, std::string_view keyTag = {});
void SetValue(std::string_view key, bool value, std::string_view keyTag = {});
void SetValue(std::string_view key, float value, std::string_view keyTag = {});
void SetValue(std::string_view key, std::int64_t value, std::string_view keyTag = {});
void SetValue(std::string_view key, double value, std::string_view keyTag = {});
void SetValue(std::string_view key, std::string_view value, std::string_view keyTag = {});

// Without these two, a text literal would be taken for a bool.
std::string GetValue(std::string_view key, const char* defaultValue, std::string_view keyTag = {});
void SetValue(std::string_view key, const char* value, std::string_view keyTag = {});

/// Without `force`, only when the last such flush is more than a second of frame time ago.
void SaveToDisk(bool force);

}  // namespace Velmora::PlayerPrefsHelper
