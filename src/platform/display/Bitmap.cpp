/*
 * Writes the pixels as an 8-bit RGBA PNG through libpng's simplified interface, where a row stride
 * of 0 means tightly packed rows, and throws with libpng's message on failure.
 */
#include "platform/display/Bitmap.h"

#include <stdexcept>

#include <fmt/core.h>
#include <png.h>

namespace Platform {

void Bitmap::SavePng(const std::string& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = size.x;
    image.height = size.y;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, image.message));
    }
}

}  // namespace Platform
