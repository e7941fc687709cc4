/*
 * Moves a marker between two heights each frame to match a bound progress bar.
 */
#include "hud/play/UIBubbleView.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/indicators/ProgressBar.h"

namespace Velmora {
namespace {

const Engine::Registered<UIBubbleView> registered;

}  // namespace

void UIBubbleView::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("bubbleTrans", _bubbleTrans);
    fields.Optional("minY", _minY);
    fields.Optional("maxY", _maxY);
}

void UIBubbleView::BindProgressBar(ProgressBar& progressBar) {
    _progressBar = progressBar;
}

void UIBubbleView::OnFrame() {
    // Until a bar is bound, the marker stays where it is.
    if (!_progressBar) return;
    Engine::RectTransform& marker = _bubbleTrans->Transform();
    // With bounds of -68 and 68, a progress of 0.25 gives -34; x is kept.
    marker.SetLocalPosition({marker.LocalPosition().x, Engine::Lerp(_minY, _maxY, _progressBar->DisplayProgress())});
}

}  // namespace Velmora
