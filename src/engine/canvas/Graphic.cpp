#include "engine/canvas/Graphic.h"

#include "engine/core/Time.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("color", _color);
    fields.Optional("material", _material);
    fields.Optional("raycastTarget", _raycastTarget);
    fields.Optional("maskable", _maskable);
}

Color Graphic::Tint() const {
    if (_tint.seconds <= 0) return _tint.to;
    const auto elapsed = static_cast<float>(Time::RealNow() - _tint.start);
    return elapsed >= _tint.seconds ? _tint.to : Lerp(_tint.from, _tint.to, elapsed / _tint.seconds);
}

void Graphic::CrossFadeColor(const Color& target, float seconds) {
    _tint = {Tint(), target, Time::RealNow(), seconds};
}

bool Graphic::WasDrawn() const {
    return _drawnInFrame && *_drawnInFrame >= Time::FrameCount() - 1;
}

}  // namespace Engine
