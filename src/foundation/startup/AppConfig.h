#pragma once

#include <string>
#include <string_view>

/// What the game is called and where its backend is.
namespace Velmora::AppConfig {

inline constexpr std::string_view AppName = "Orlamund";
/// How the game introduces itself to the backend.
inline constexpr std::string_view ClientName = "Android_Orlamund";

const std::string& AppId();
const std::string& DevDomain();
const std::string& ProductionDomain();

}  // namespace Velmora::AppConfig
