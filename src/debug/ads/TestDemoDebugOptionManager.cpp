/*
 * Keeps two lists of choices in memory and mirrors each in the preferences as names joined by
 * commas. The constructor fills both through the parser that fits; after that, queries read memory
 * alone, and a toggle changes one list and writes it whole under its own key. NameOf must give
 * names that the parsers accept, or a saved list comes back empty at the next launch.
 */
#include "debug/ads/TestDemoDebugOptionManager.h"

#include <algorithm>

#include "foundation/numbers/NumberParsing.h"
#include "platform/storage/Preferences.h"

namespace VoskUnityAdsDemo {
namespace {

constexpr std::string_view PlatformsKey = "unity_ad_test_available_platform";
constexpr std::string_view TypesKey = "unity_ad_test_available_types";
constexpr char Separator = ',';

template <class Choice>
std::vector<Choice> Load(std::string_view key, std::optional<Choice> (*parse)(std::string_view)) {
    const std::string stored = Platform::Use<Platform::Preferences>().GetString(key);
    std::vector<Choice> choices;
    for (const std::string_view name : Velmora::Split(stored, Separator)) {
        const std::optional<Choice> choice = parse(name);
        // One unknown name discards the whole list, including the names already read before it.
        if (!choice) return {};
        choices.push_back(*choice);
    }
    return choices;
}

template <class Choice>
std::string Joined(const std::vector<Choice>& choices) {
    std::string text;
    for (const Choice choice : choices) {
        // An empty text marks the first name, so two choices A and B give "A,B" with no comma at
        // either end.
        if (!text.empty()) text += Separator;
        text += NameOf(choice);
    }
    return text;
}

template <class Choice>
void ToggleAndSave(std::vector<Choice>& choices, Choice choice, std::string_view key) {
    // Nothing erased means that it was not chosen, so it is appended. Toggling A twice in "A,B"
    // therefore gives "B,A".
    if (std::erase(choices, choice) == 0) choices.push_back(choice);
    Platform::Preferences& preferences = Platform::Use<Platform::Preferences>();
    preferences.SetString(key, Joined(choices));
    preferences.Save();
}

}  // namespace

TestDemoDebugOptionManager::TestDemoDebugOptionManager()
    : _availablePlatforms(Load(PlatformsKey, VoskUnityAdsHelper::ParseAdPlatform)),
      _availableAdTypes(Load(TypesKey, VoskUnityAdsHelper::ParseAdFormat)) {}

bool TestDemoDebugOptionManager::isAdsFormatOn(AdFormat format) const {
    return std::ranges::count(_availableAdTypes, format) > 0;
}

bool TestDemoDebugOptionManager::isPlatformAvailable(AdPlatform platform) const {
    return std::ranges::count(_availablePlatforms, platform) > 0;
}

void TestDemoDebugOptionManager::toggleAdsFormat(AdFormat format) {
    ToggleAndSave(_availableAdTypes, format, TypesKey);
}

void TestDemoDebugOptionManager::togglePlatform(AdPlatform platform) {
    ToggleAndSave(_availablePlatforms, platform, PlatformsKey);
}

std::string TestDemoDebugOptionManager::availableTypesString() const {
    return Joined(_availableAdTypes);
}

std::string TestDemoDebugOptionManager::availablePlatformsString() const {
    return Joined(_availablePlatforms);
}

}  // namespace VoskUnityAdsDemo
