#pragma once

#include <string>
#include <string_view>

namespace Simulated {

/// A random id, drawn on first use and kept in the preferences under `name` for the rest of the install.
std::string InstallId(std::string_view name);

}  // namespace Simulated
