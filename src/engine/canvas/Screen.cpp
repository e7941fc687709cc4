#include "engine/canvas/Screen.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/display/Renderer.h"

namespace Engine::Screen {
namespace {

// Each reads the window's size once, as asking the renderer for it is not free and these are asked for often.

float ScaleIn(Vec2 window) {
    const Vec2 fit = window / DesignSize;
    return std::min(fit.x, fit.y);
}

Vec2 SizeIn(Vec2 window, float scale) {
    return {DesignSize.x, std::clamp(window.y / scale, DesignSize.y, MaxHeight)};
}

}  // namespace

Vec2 Size() {
    const Vec2 window = WindowSize();
    return SizeIn(window, ScaleIn(window));
}

Vec2 WindowSize() {
    const Platform::Renderer* renderer = Platform::TryUse<Platform::Renderer>();
    return renderer ? Vec2(glm::max(renderer->Size(), 1)) : DesignSize;
}

float Scale() {
    return ScaleIn(WindowSize());
}

Rect StageInWindow() {
    const Vec2 window = WindowSize();
    const float scale = ScaleIn(window);
    const Vec2 size = SizeIn(window, scale) * scale;
    return {(window - size) * 0.5F, size};
}

Affine WorldToWindow() {
    const Vec2 window = WindowSize();
    const float pixelsPerUnit = ScaleIn(window) * DesignPixelsPerUnit;
    return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, window * 0.5F};
}

}  // namespace Engine::Screen
