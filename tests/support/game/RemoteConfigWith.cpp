/*
 * Lays changes over the configuration file that the settings name, writes the result to a
 * temporary folder and points the settings at that copy.
 */
#include "support/game/RemoteConfigWith.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace Testing {

RemoteConfigWith::RemoteConfigWith(std::string_view changes) {
    constexpr std::string_view Key = "local_backend.remote_config";
    nlohmann::json config = nlohmann::json::parse(Platform::Files::Read(_settings.Path(Key)));
    // A null in the changes removes its key, and an array replaces the whole array.
    config.merge_patch(nlohmann::json::parse(changes));
    _settings.SetText(Key, _folder.Write("remote_config.json", config.dump()));
}

}  // namespace Testing
