/*
 * Builds the application record from four settings and the data folder that the caller passes in,
 * whose string is moved into the record.
 */
#include "platform/AppInfo.h"

#include "platform/Settings.h"

namespace Platform {

AppInfo AppInfo::From(const Settings& settings, std::string dataFolder) {
    return {.name = settings.Text("application.name"),
            .version = settings.Text("application.version"),
            .identifier = settings.Text("application.identifier"),
            .isDevelopmentBuild = settings.Flag("application.development_build"),
            .dataFolder = std::move(dataFolder)};
}

}  // namespace Platform
