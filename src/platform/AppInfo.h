#pragma once

#include <string>

#include "platform/Service.h"

namespace Platform {

class Settings;

/// What the running program knows about itself. A service.
struct AppInfo {
    /// Reads the "application" settings.
    static AppInfo From(const Settings& settings, std::string dataFolder);

    std::string name;
    std::string version;
    std::string identifier;
    bool isDevelopmentBuild = false;

    /// Where the save file and the preferences live. It exists.
    std::string dataFolder;
};

}  // namespace Platform
