/*
 * Numbers texture versions from one atomic counter shared by the whole process, starting at 1, and
 * fills a new texture with one full-size Update.
 */
#include "platform/display/Renderer.h"

#include <atomic>

namespace Platform {

std::uint64_t Texture::NextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

std::unique_ptr<Texture> Renderer::CreateTextureFrom(glm::ivec2 size, const void* pixels) {
    std::unique_ptr<Texture> texture = CreateTexture(size);
    texture->Update({0, 0, size.x, size.y}, pixels, size.x * static_cast<int>(sizeof(Rgba)));
    return texture;
}

}  // namespace Platform
