#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Engine {

/// Fades its object and all below it, and can let the pointer pass through them. Fading alone does not do that.
class CanvasGroup : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    void Affect(CanvasState& state) const override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Change(_alpha, Clamp01(alpha)); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { Change(_blocksRaycasts, blocks); }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
