#pragma once

#include <string>
#include <string_view>

#include "foundation/save/PlayerPrefsHelper.h"

/// The preferences as the attribution data uses them: typed like PlayerPrefsHelper's, but on the disk at once.
namespace KorbEventSystem::Utils::LocalizationHelper {

/// The key itself for common data; otherwise one that belongs to the oldest loaded scene.
std::string GetCurrenLevelKey(std::string_view key, bool isCommonData);

template <class T>
auto Get(std::string_view key, const T& defaultValue, bool isCommonData = true) {
    return Velmora::PlayerPrefsHelper::GetValue(GetCurrenLevelKey(key, isCommonData), defaultValue);
}

template <class T>
void Save(std::string_view key, const T& value, bool isCommonData = true) {
    Velmora::PlayerPrefsHelper::SetValue(GetCurrenLevelKey(key, isCommonData), value);
    Velmora::PlayerPrefsHelper::SaveToDisk(/*force=*/true);
}

}  // namespace KorbEventSystem::Utils::LocalizationHelper
