#include "engine/canvas/Screen.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/display/Renderer.h"

namespace Engine::Screen {

Vec2 Size() {
    return {DesignSize.x, std::clamp(WindowSize().y / Scale(), DesignSize.y, MaxHeight)};
}

Vec2 WindowSize() {
    const Platform::Renderer* renderer = Platform::TryUse<Platform::Renderer>();
    return renderer ? Vec2(glm::max(renderer->Size(), 1)) : DesignSize;
}

float Scale() {
    const Vec2 fit = WindowSize() / DesignSize;
    return std::min(fit.x, fit.y);
}

Rect StageInWindow() {
    const Vec2 size = Size() * Scale();
    return {(WindowSize() - size) * 0.5F, size};
}

Affine WorldToWindow() {
    const float pixelsPerUnit = Scale() * DesignPixelsPerUnit;
    return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, WindowSize() * 0.5F};
}

}  // namespace Engine::Screen
