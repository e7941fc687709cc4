/*
 * Records each draw into flat vectors that BeginFrame empties. A call keeps offsets into them
 * rather than pointers, which would dangle once a vector grows. Textures are plain bitmaps that
 * the calls share, so a texture may die before its draws are played back. ReadPixels opens a
 * window of the same size and repeats the calls there in order, each with its own clip.
 */
#include "platform/display/HeadlessRenderer.h"

#include <cstring>
#include <map>
#include <stdexcept>

#include "platform/display/Window.h"

namespace Platform {
namespace {

class MemoryTexture : public Texture {
public:
    explicit MemoryTexture(glm::ivec2 size) {
        if (size.x <= 0 || size.y <= 0) throw std::runtime_error("cannot create an empty texture");
        _bitmap->size = size;
        _bitmap->pixels.resize(static_cast<std::size_t>(size.x) * size.y);
    }

    const std::shared_ptr<Bitmap>& GetBitmap() const { return _bitmap; }
    glm::ivec2 Size() const override { return _bitmap->size; }

    void Update(PixelRect region, const void* pixels, int pitch) override {
        const glm::ivec2 size = Size();
        if (region.x < 0 || region.y < 0 || region.x + region.width > size.x || region.y + region.height > size.y) {
            throw std::runtime_error("cannot update a region outside its texture");
        }
        // A width of zero leaves the version as it was, and a negative one would reach memcpy as a
        // huge size. A height of zero or less just copies no rows.
        if (region.width <= 0) return;
        Changed();
        for (std::ptrdiff_t row = 0; row < region.height; ++row) {
            // The source rows lie `pitch` bytes apart, the bitmap's a full width apart: in a
            // texture 100 wide, row 2 of a region at (10, 5) starts at pixel 7 * 100 + 10 = 710.
            std::memcpy(&_bitmap->pixels[(region.y + row) * size.x + region.x],
                        static_cast<const std::byte*>(pixels) + row * pitch, region.width * sizeof(Rgba));
        }
    }

private:
    std::shared_ptr<Bitmap> _bitmap = std::make_shared<Bitmap>();
};

}  // namespace

HeadlessRenderer::HeadlessRenderer(glm::ivec2 size) : _size(size) {
    // Room for a busy frame, so that recording one allocates nothing.
    constexpr size_t Calls = 256;
    constexpr size_t Vertices = 65536;
    _calls.reserve(Calls);
    _vertices.reserve(Vertices);
    // A quad has four vertices and six indices, hence half as many again: 98304.
    _indices.reserve(Vertices * 3 / 2);
}

std::span<const Vertex> HeadlessRenderer::VerticesOf(const DrawCall& call) const {
    return std::span(_vertices).subspan(call.firstVertex, call.vertexCount);
}

std::unique_ptr<Texture> HeadlessRenderer::CreateTexture(glm::ivec2 size) {
    return std::make_unique<MemoryTexture>(size);
}

bool HeadlessRenderer::BeginFrame() {
    _clip.reset();
    _calls.clear();
    _vertices.clear();
    _indices.clear();
    return false;
}

void HeadlessRenderer::Draw(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            Blend blend) {
    // The cast relies on the texture having come from this class's CreateTexture.
    _calls.push_back({.texture = texture != nullptr ? static_cast<const MemoryTexture*>(texture)->GetBitmap() : nullptr,
                      .clip = _clip,
                      .blend = blend,
                      .firstVertex = _vertices.size(),
                      .vertexCount = vertices.size(),
                      .firstIndex = _indices.size(),
                      .indexCount = indices.size()});
    _vertices.insert(_vertices.end(), vertices.data(), vertices.data() + vertices.size());
    _indices.insert(_indices.end(), indices.data(), indices.data() + indices.size());
}

Bitmap HeadlessRenderer::ReadPixels() {
    Window window(_size);
    Renderer& renderer = window.GetRenderer();
    // Declared after the window, so that the textures die before their renderer.
    std::map<const Bitmap*, std::unique_ptr<Texture>> textures;

    renderer.BeginFrame();
    for (const DrawCall& call : _calls) {
        // Each bitmap is uploaded once, however many calls use it. The entry for null stays empty,
        // which draws plain colours.
        std::unique_ptr<Texture>& texture = textures[call.texture.get()];
        if (call.texture && !texture) {
            texture = renderer.CreateTextureFrom(call.texture->size, call.texture->pixels.data());
        }
        renderer.SetClip(call.clip);
        renderer.Draw(texture.get(), VerticesOf(call), std::span(_indices).subspan(call.firstIndex, call.indexCount),
                      call.blend);
    }
    return renderer.ReadPixels();
}

}  // namespace Platform
