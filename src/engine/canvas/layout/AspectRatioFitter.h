#pragma once

#include "engine/canvas/layout/LayoutController.h"
#include "engine/fields/Fields.h"

namespace Engine {

/// Keeps its object in one shape, centred in its parent: as large as fits, or as small as covers the parent.
class AspectRatioFitter : public LayoutController {
public:
    enum class Mode { FitInParent, EnvelopeParent };

    void Describe(Fields& fields) override;

    void SetMode(Mode mode);
    /// Width divided by height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);

private:
    void Arrange() override;
    Vec2 WatchedSize() const override;

    Mode _mode = Mode::FitInParent;
    float _aspectRatio = 1;
};

std::span<const EnumName> EnumNames(AspectRatioFitter::Mode);

}  // namespace Engine
