#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

/// A colour with premultiplied alpha: half-transparent white is {128, 128, 128, 128}.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

/// Whole pixels, from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<Rgba> pixels;

    Rgba At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * size.x + x); }

    /// Meant for opaque pictures such as the screen. Throws std::runtime_error.
    void SavePng(const std::string& path) const;
};

}  // namespace Platform
