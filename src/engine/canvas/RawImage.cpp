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
    painter.DrawEveryPicture();
    const Platform::Texture* texture = _source.texture ? _source.texture->TextureToDraw() : nullptr;
    if (!texture) return;
    // The texture's content is not in the key: shapes that are kept are drawn with the content it has now, and a
    // picture that changed in it is drawn again all the same.
    DrawKey key;
    key.Add(texture).Add(GetColor());
    if (!painter.KeepsLast(key)) painter.AddQuad({texture}, painter.LocalRect(), GetColor());
}

}  // namespace Engine
