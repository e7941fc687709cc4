/*
 * Loads the switches once, at construction, then answers from memory and writes the whole list
 * back at each change.
 */
#include "debug/DebugManager.h"

#include <algorithm>

#include "engine/fields/Json.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"

namespace Velmora {

void DebugConfigModel::Describe(Engine::Fields& fields) {
    fields.Optional("description", description);
    fields.Optional("debugName", debugName);
    fields.Optional("isDebug", isDebug);
}

DebugManager::DebugManager() {
    const std::string stored = Platform::Use<Platform::Preferences>().GetString(DEBUG_SAVE_MODEL_KEY);
    // Nothing stored leaves the list empty, which turns every switch off.
    if (stored.empty()) return;
    try {
        // The list is assigned only after the whole text has parsed, so a failure leaves it empty,
        // not half filled.
        _debugConfigList = Engine::FromJson<std::vector<DebugConfigModel>>(stored);
    } catch (const Engine::FieldError& error) {
        Platform::Log::Warning("The stored debug switches cannot be read: {}", error.what());
    }
}

bool DebugManager::IsDebugModelEnable(DebugName name) const {
    // The first entry with the name decides, and a missing one counts as off.
    const auto entry = std::ranges::find(_debugConfigList, name, &DebugConfigModel::debugName);
    return entry != _debugConfigList.end() && entry->isDebug;
}

void DebugManager::SetConfig(DebugName name, bool on) {
    const auto entry = std::ranges::find(_debugConfigList, name, &DebugConfigModel::debugName);
    if (entry == _debugConfigList.end()) {
        // Such an entry has no description; DebugConfigList::Tidy supplies it for the editing
        // tool.
        _debugConfigList.push_back({.debugName = name, .isDebug = on});
    } else {
        entry->isDebug = on;
    }

    Platform::Preferences& preferences = Platform::Use<Platform::Preferences>();
    preferences.SetString(DEBUG_SAVE_MODEL_KEY, Engine::ToJson(_debugConfigList));
    preferences.Save();
}

}  // namespace Velmora
