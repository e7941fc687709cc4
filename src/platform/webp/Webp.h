#pragma once

#include <string_view>

#include "platform/display/Bitmap.h"

namespace Platform {

/// Decodes the bytes of a still WebP file, premultiplying its alpha. Any thread may call it. Throws std::runtime_error.
Bitmap DecodeWebp(std::string_view file);

}  // namespace Platform
