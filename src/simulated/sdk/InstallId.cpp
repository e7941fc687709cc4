/*
 * Looks the id up in the preferences, and on first use draws a UUID, stores and saves it.
 */
#include "simulated/sdk/InstallId.h"

#include <fmt/core.h>

#include "platform/Random.h"
#include "platform/storage/Preferences.h"

namespace Simulated {

std::string InstallId(std::string_view name) {
    auto& preferences = Platform::Use<Platform::Preferences>();
    const std::string key = fmt::format("simulated/{}", name);
    // An empty stored value counts as no id and is replaced.
    if (preferences.GetString(key).empty()) {
        preferences.SetString(key, Platform::Use<Platform::Random>().Uuid());
        preferences.Save();
    }
    return preferences.GetString(key);
}

}  // namespace Simulated
