/*
 * Gives its object a fixed ratio of width to height, as large as fits in the parent or as small as
 * covers it. The setters only store a value and mark the layout dirty; the size is worked out in
 * Arrange.
 */
#include "engine/canvas/layout/AspectRatioFitter.h"

#include <algorithm>

#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<AspectRatioFitter> registered;

}  // namespace

std::span<const EnumName> EnumNames(AspectRatioFitter::Mode) {
    using enum AspectRatioFitter::Mode;
    static constexpr EnumName Names[] = {{"FitInParent", FitInParent}, {"EnvelopeParent", EnvelopeParent}};
    return Names;
}

void AspectRatioFitter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("mode", _mode);
    fields.Optional("aspectRatio", _aspectRatio);
}

void AspectRatioFitter::SetMode(Mode mode) {
    _mode = mode;
    MarkDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    _aspectRatio = ratio;
    MarkDirty();
}

void AspectRatioFitter::Arrange() {
    // Written as a negation so that NaN is turned away along with zero and negative ratios.
    if (!(_aspectRatio > 0)) return;
    const Vec2 room = WatchedSize();
    // The candidates are the parent's width and the width that its height would give. For a parent
    // of 400 by 200 and a ratio of 1 they are 400 and 200: FitInParent makes 200 by 200,
    // EnvelopeParent 400 by 400.
    const auto [inside, around] = std::minmax({room.x, room.y * _aspectRatio});
    const float width = _mode == Mode::FitInParent ? inside : around;
    Transform().Stretch();
    Transform().SetSize({width, width / _aspectRatio});
}

Vec2 AspectRatioFitter::WatchedSize() const {
    return GetObject().Parent()->Transform().Size();
}

}  // namespace Engine
