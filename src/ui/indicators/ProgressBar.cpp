/*
 * Keeps the target and the drawn value apart. SetProgress moves the target and either draws it at
 * once or asks for frames, in which OnFrame eases the drawn value towards it until the two nearly
 * meet. Draw turns the drawn value into a fill amount or into a share of the full size.
 */
#include "ui/indicators/ProgressBar.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

using Engine::Vec2;

const Engine::Registered<ProgressBar> registered;

/// The easing stops this close to the target.
constexpr float AnimationThreshold = 0.002F;
constexpr float SmallestChange = 0.0001F;

}  // namespace

void ProgressBar::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("progressBar", _progressBar);
    fields.Optional("minProgressValue", _minProgressValue);
    fields.Optional("shrinkFactor", _shrinkFactor);
    fields.Optional("verticalShrink", _verticalShrink);
    fields.Optional("animationSpeed", _animationSpeed);
    fields.Optional("progress", _progress);
    // The copy of a living bar cannot learn this from its fill, which is no longer full.
    if (!fields.Reading()) fields.Optional("fillNormalSizeDelta", _fillNormalSizeDelta);
}

void ProgressBar::OnCreate() {
    // The size has to be taken before the first Draw, which shrinks the fill.
    if (!_fillNormalSizeDelta) _fillNormalSizeDelta = _progressBar->Transform().SizeDelta();
    _displayProgress = _progress;
    Draw();
}

void ProgressBar::SetProgress(float progress, bool needAnimation) {
    if (std::abs(_progress - progress) < SmallestChange) return;
    _progress = Engine::Clamp01(progress);
    if (needAnimation) return SetWantsFrames(true);
    // With both values equal, an easing that is still running ends in its next frame.
    _displayProgress = _progress;
    Draw();
}

void ProgressBar::OnFrame() {
    // Until the next progress that is eased to.
    if (std::abs(_displayProgress - _progress) < AnimationThreshold) return SetWantsFrames(false);
    // At a speed of 5, a frame of 0.02 seconds covers 0.1 of what is left. The clamp keeps a long
    // frame from overshooting the target.
    const float step = Engine::Clamp01(Engine::Time::Delta() * _animationSpeed);
    _displayProgress = Engine::Lerp(_displayProgress, _progress, step);
    Draw();
}

Vec2 ProgressBar::FullSize() const {
    const Engine::RectTransform& fill = _progressBar->Transform();
    // Size minus size delta is what the anchors span, so the result follows a resized parent. A
    // width of 150 with a delta of -50 gives 200, to which the normal delta is added.
    const Vec2 anchorBox = fill.Size() - fill.SizeDelta();
    const Vec2 size = anchorBox + *_fillNormalSizeDelta;
    return {_resizedWidth.value_or(size.x), size.y};
}

void ProgressBar::Draw() {
    if (_progressBar->GetType() == Engine::Image::Type::Filled) {
        _progressBar->SetFillAmount(_displayProgress);
        return;
    }
    const bool lower = _verticalShrink && _displayProgress <= _minProgressValue;
    // With a shrink factor of 0.5, a progress of 0.05 in the lower range draws 0.55 of the full
    // height.
    const Vec2 share(_displayProgress, lower ? _shrinkFactor + _displayProgress : 1);
    _progressBar->Transform().SetSize(FullSize() * share);
}

Vec2 ProgressBar::GetPositionAtT(float t) const {
    const Engine::RectTransform& fill = _progressBar->Transform();
    const Engine::Rect rect = fill.LocalRect();
    // Measures from the fill's left edge over the full width, so the point doesn't depend on the
    // drawn progress as long as that edge stays in place.
    return fill.LocalToWorld().Point({rect.Min().x + t * FullSize().x, rect.Center().y});
}

}  // namespace Velmora
