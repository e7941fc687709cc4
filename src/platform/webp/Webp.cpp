/*
 * Decodes a WebP file in one pass: it reads the header, checks the wanted part against it, sets
 * cropping and scaling only where they are needed, and lets libwebp write straight into the
 * bitmap's own memory. Whatever fails on the way ends in an exception, so a caller gets a complete
 * bitmap or none.
 */
#include "platform/webp/Webp.h"

#include <stdexcept>

#include <webp/decode.h>

namespace Platform {

Bitmap DecodeWebp(std::string_view file, std::optional<PixelRect> part, std::optional<glm::ivec2> size) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(bytes, file.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("not a WebP picture");
    }
    const PixelRect whole{0, 0, config.input.width, config.input.height};
    const PixelRect area = part.value_or(whole);
    if (area.width <= 0 || area.height <= 0 || area.x < 0 || area.y < 0 || area.x + area.width > whole.width ||
        area.y + area.height > whole.height) {
        throw std::runtime_error("a part that is not within the WebP picture");
    }
    if (area != whole) {
        config.options.use_cropping = 1;
        config.options.crop_left = area.x;
        config.options.crop_top = area.y;
        config.options.crop_width = area.width;
        config.options.crop_height = area.height;
    }
    // The size is compared with the part, not the whole picture, because libwebp crops before it
    // scales. A 100x50 part asked for at 50x25 is cropped and then halved.
    const glm::ivec2 decoded = size.value_or(glm::ivec2(area.width, area.height));
    if (decoded.x <= 0 || decoded.y <= 0) throw std::runtime_error("a WebP picture cannot be decoded to nothing");
    if (decoded != glm::ivec2(area.width, area.height)) {
        config.options.use_scaling = 1;
        config.options.scaled_width = decoded.x;
        config.options.scaled_height = decoded.y;
    }

    Bitmap bitmap;
    bitmap.size = decoded;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);

    // The small "a" at the end of MODE_rgbA asks for premultiplied alpha. As the memory is
    // external, libwebp allocates no output of its own and relies on this stride and size, both in
    // bytes.
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data());
    config.output.u.RGBA.stride = bitmap.size.x * static_cast<int>(sizeof(Rgba));
    config.output.u.RGBA.size = bitmap.pixels.size() * sizeof(Rgba);
    if (WebPDecode(bytes, file.size(), &config) != VP8_STATUS_OK) throw std::runtime_error("a damaged WebP picture");
    return bitmap;
}

}  // namespace Platform
