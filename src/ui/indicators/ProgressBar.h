#pragma once

#include <optional>

#include "engine/canvas/Image.h"

namespace Velmora {

/// Shows a share from 0 to 1 by the width of its fill, or by the fill amount of a `Filled` image. The template draws
/// the fill full, with its pivot at the end that stays.
class ProgressBar : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The target, which the bar eases towards.
    float Progress() const { return _progress; }
    void SetProgress(float progress, bool needAnimation = true);
    /// What is drawn now.
    float DisplayProgress() const { return _displayProgress; }

    /// For a bar whose fill stretches with it: tells it the bar's new width. It shows when the bar is next drawn.
    void ResizeX(float width) { _resizedWidth = _fillNormalSizeDelta->x + width; }
    /// The point of the world that the fill ends at when the progress is `t`.
    Engine::Vec2 GetPositionAtT(float t) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Vec2 FullSize() const;
    void Draw();

    Engine::Handle<Engine::Image> _progressBar;
    /// With `_verticalShrink`, a fill of at most this progress is also lower, so that it fits a rounded end.
    float _minProgressValue = 0;
    float _shrinkFactor = 0;
    bool _verticalShrink = false;
    float _animationSpeed = 5;

    float _progress = 0;
    float _displayProgress = 0;
    std::optional<Engine::Vec2> _fillNormalSizeDelta;
    std::optional<float> _resizedWidth;
};

}  // namespace Velmora
