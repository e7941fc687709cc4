#pragma once

#include "engine/canvas/layout/LayoutController.h"

namespace Engine {

/// Gives its object the width or height that it prefers: that of its text, or of its layout group's children.
class ContentSizeFitter : public LayoutController {
public:
    void Describe(Fields& fields) override;

private:
    void Arrange() override;

    bool _horizontal = false;
    bool _vertical = false;
};

}  // namespace Engine
