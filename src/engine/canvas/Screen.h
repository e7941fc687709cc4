#pragma once

#include "engine/core/Geometry.h"

/// How the design is fitted into the window.
///
/// The game is shown on a stage that is always 1080 design pixels wide and at least 1920 high: a taller window makes it
/// taller, and what a wider one leaves at the sides belongs to the surround (see `Surround`). World space has its
/// origin at the centre of the stage, with y up. Window pixels count from the top left corner, with y down.
namespace Engine::Screen {

constexpr Vec2 DesignSize{1080, 1920};
constexpr float MaxHeight = 2560;
/// The design is ten world units high.
constexpr float DesignPixelsPerUnit = 192;

/// The stage, in design pixels: the measure for sliding something off the screen or for covering it.
Vec2 Size();
/// The whole window, in its own pixels.
Vec2 WindowSize();
/// Window pixels for each design pixel.
float Scale();
/// The stage, in window pixels.
Rect StageInWindow();

Affine WorldToWindow();
inline Affine WindowToWorld() {
    return WorldToWindow().Inverse();
}

}  // namespace Engine::Screen
