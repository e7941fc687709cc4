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

bool Graphic::Fading() const {
    return _tint.seconds > 0 && Time::RealNow() - _tint.start < _tint.seconds;
}

void Graphic::CrossFadeColor(const Color& target, float seconds) {
    _tint = {Tint(), target, Time::RealNow(), seconds};
    NoteDrawnChange();
}

bool Graphic::WasDrawn() const {
    if (!_drawnInFrame) return false;
    const std::int64_t recently = Time::FrameCount() - 1;
    if (*_drawnInFrame >= recently) return true;
    // Or a tree around it was taken whole since, as it was drawn when this graphic was.
    for (const Object* tree = &GetObject(); tree; tree = tree->Parent()) {
        const Object::Drawn& drawn = tree->DrawnAs();
        if (drawn.takenInFrame >= recently && *_drawnInFrame >= drawn.walkedInFrame) return true;
    }
    return false;
}

}  // namespace Engine
