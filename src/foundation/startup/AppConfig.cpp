/*
 * Looks up the app identifier in the platform's AppInfo and both backend addresses in its settings
 * at each call, so nothing is cached here.
 */
#include "foundation/startup/AppConfig.h"

#include "platform/AppInfo.h"
#include "platform/Settings.h"

namespace Velmora::AppConfig {

const std::string& AppId() {
    return Platform::Use<Platform::AppInfo>().identifier;
}

const std::string& DevDomain() {
    return Platform::Use<Platform::Settings>().Text("backend.development_url");
}

const std::string& ProductionDomain() {
    return Platform::Use<Platform::Settings>().Text("backend.production_url");
}

}  // namespace Velmora::AppConfig
