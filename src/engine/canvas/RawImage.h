#pragma once

#include <memory>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextureSource.h"

namespace Engine {

/// Shows a texture that is no sprite, such as a video's. Without one it draws nothing.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<TextureSource>& GetTexture() const { return _source.texture; }
    void SetTexture(std::shared_ptr<TextureSource> texture) {
        _source.texture = std::move(texture);
        NoteDrawnChange();
    }

    void Draw(Painter& painter) override;
    size_t DrawnBytes() const override { return sizeof(*this); }

private:
    /// A field, so that a clone shows the same picture; a template has nothing to set in it.
    struct Source {
        std::shared_ptr<TextureSource> texture;

        void Describe(Fields& /*fields*/) {}
    };

    Source _source;
};

}  // namespace Engine
