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
    // Trees around it that were taken whole carried it on from the frame in which they were last walked, if it was
    // drawn then; a tree walked later without it shows that it is gone.
    std::int64_t shown = *_drawnInFrame;
    for (const Object* tree = &GetObject(); tree; tree = tree->Parent()) {
        const Object::Drawn& drawn = tree->DrawnAs();
        if (drawn.walkedInFrame > shown) break;
        if (drawn.walkedInFrame == shown && drawn.takenInFrame > shown) shown = drawn.takenInFrame;
    }
    return shown >= Time::FrameCount() - 1;
}

}  // namespace Engine
