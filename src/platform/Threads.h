#pragma once

#include <string_view>

namespace Platform {

/// Names the calling thread, as far as the system has room for the name, and puts its priority below normal.
void MakeBackgroundThread(std::string_view name);

}  // namespace Platform
