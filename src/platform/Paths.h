#pragma once

#include <string>

namespace Platform {

// The read-only folders that the game ships with: absolute, and without a slash at the end.

/// Text that the game loads by resource path: tables, templates, scenes and settings.
std::string AssetsFolder();

/// What the build bakes from art/: atlases, videos and sounds.
std::string BakedFolder();

/// settings.json and remote_config.json.
std::string ConfigFolder();

}  // namespace Platform
