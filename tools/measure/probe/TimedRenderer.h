#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "measure/Report.h"
#include "platform/display/Renderer.h"

namespace Measure {

/// Passes everything on to a renderer and adds up the main thread's time in it, by the clock: uploading pictures into
/// textures and handing over the draw calls are the renderer's work, as presenting is, not the game's. Its textures
/// wrap the renderer's. The clock costs some 30 ns a reading here, where the thread's processor time costs about a
/// microsecond, which would be a good part of what is measured.
class TimedRenderer : public Platform::Renderer {
public:
    explicit TimedRenderer(Platform::Renderer& renderer) : _renderer(renderer) {}

    /// Since the last call.
    Milliseconds TakeTime() { return std::exchange(_time, {}); }

    glm::ivec2 Size() const override { return _renderer.Size(); }

    std::unique_ptr<Platform::Texture> CreateTexture(glm::ivec2 size) override {
        return Timed([&] { return std::make_unique<Texture>(*this, _renderer.CreateTexture(size)); });
    }

    std::unique_ptr<Platform::Texture> CreateTextureFrom(glm::ivec2 size, const void* pixels) override {
        return Timed([&] { return std::make_unique<Texture>(*this, _renderer.CreateTextureFrom(size, pixels)); });
    }

    bool BeginFrame() override {
        return Timed([&] { return _renderer.BeginFrame(); });
    }

    void SetClip(std::optional<Platform::PixelRect> clip) override {
        Timed([&] { _renderer.SetClip(clip); });
    }

    void Draw(const Platform::Texture* texture, std::span<const Platform::Vertex> vertices,
              std::span<const int> indices, Platform::Blend blend) override {
        const Platform::Texture* inner = texture ? &static_cast<const Texture*>(texture)->Inner() : nullptr;
        Timed([&] { _renderer.Draw(inner, vertices, indices, blend); });
    }

    Platform::Bitmap ReadPixels() override {
        return Timed([&] { return _renderer.ReadPixels(); });
    }

    void Present() override { _renderer.Present(); }

private:
    class Texture : public Platform::Texture {
    public:
        Texture(TimedRenderer& renderer, std::unique_ptr<Platform::Texture> inner)
            : _renderer(renderer), _inner(std::move(inner)) {}

        const Platform::Texture& Inner() const { return *_inner; }
        glm::ivec2 Size() const override { return _inner->Size(); }

        void Update(Platform::PixelRect region, const void* pixels, int pitch) override {
            _renderer.Timed([&] { _inner->Update(region, pixels, pitch); });
            Changed();
        }

    private:
        TimedRenderer& _renderer;
        std::unique_ptr<Platform::Texture> _inner;
    };

    template <typename Action>
    std::invoke_result_t<Action> Timed(Action action) {
        const Milliseconds start = WallTime();
        if constexpr (std::is_void_v<decltype(action())>) {
            action();
            _time += WallTime() - start;
        } else {
            auto result = action();
            _time += WallTime() - start;
            return result;
        }
    }

    Platform::Renderer& _renderer;
    Milliseconds _time{};
};

}  // namespace Measure
