#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Bitmap.h"

namespace Platform {

/// Decodes the bytes of a still WebP file, premultiplying its alpha: all of it, or only a part that lies within it, at
/// its own size or shrunk or grown to another. A part of a lossless picture takes the time of the rows down to its
/// bottom. Any thread may call it. Throws std::runtime_error.
Bitmap DecodeWebp(std::string_view file, std::optional<PixelRect> part = std::nullopt,
                  std::optional<glm::ivec2> size = std::nullopt);

}  // namespace Platform
