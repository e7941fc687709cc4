#pragma once

#include "engine/canvas/Canvas.h"

namespace Engine {

/// The canvas at the top of a scene. It keeps its object on the stage (see Screen.h), scaled so that everything below
/// it is measured in design pixels.
class RootCanvas : public Canvas {
public:
    RootCanvas() { SetOverrideSorting(true); }

private:
    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }
    void Fit();
};

}  // namespace Engine
