#include "engine/canvas/RawImage.h"

#include "engine/canvas/drawing/Painter.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<RawImage> registered;

}  // namespace

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("source", _source);
}

void RawImage::Draw(Painter& painter) {
    if (_source.texture) painter.AddQuad({_source.texture.get()}, painter.LocalRect(), GetColor());
}

}  // namespace Engine
