#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/sprites/Sprite.h"

namespace Engine {

/// Fills what the window shows beside the stage with a tiled sprite, or with its plain colour. It belongs on a
/// `RootCanvas`, and draws nothing while the stage fills the window.
class Surround : public Graphic {
public:
    void Describe(Fields& fields) override;
    std::optional<Rect> Extent(const Rect& /*rect*/) const override { return std::nullopt; }
    void Draw(Painter& painter) override;

private:
    Sprite _sprite;
};

}  // namespace Engine
