#include "platform/webp/Webp.h"

#include <stdexcept>

#include <webp/decode.h>

namespace Platform {

Bitmap DecodeWebp(std::string_view file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("not a WebP picture");
    }

    Bitmap bitmap;
    bitmap.size = {config.input.width, config.input.height};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);

    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    config.output.u.RGBA.stride = bitmap.size.x * static_cast<int>(sizeof(Rgba));
    config.output.u.RGBA.size = bitmap.pixels.size() * sizeof(Rgba);
    if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) throw std::runtime_error("a damaged WebP picture");
    return bitmap;
}

}  // namespace Platform
