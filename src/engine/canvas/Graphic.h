#pragma once

#include <optional>

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/Sorting.h"
#include "engine/canvas/drawing/DrawKey.h"
#include "engine/canvas/drawing/Material.h"
#include "engine/canvas/drawing/ShapeStore.h"

namespace Engine {

class Painter;

/// Base of whatever is drawn, and of whatever the pointer can hit. Parents are drawn before their children, and
/// children in their order. It uses none of the life-cycle hooks, so a subclass is free to.
class Graphic : public CanvasElement {
public:
    void Describe(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { Change(_color.a, alpha); }

    /// A second colour that multiplies the first, for the look of a pressed button. It starts white.
    Color Tint() const;
    /// Blends the tint to `target`, in unscaled time.
    void CrossFadeColor(const Color& target, float seconds);
    /// Whether the tint is still on its way.
    bool Fading() const;

    const Material& GetMaterial() const { return _material; }
    /// `{}` restores the plain look.
    void SetMaterial(const Material& material) { Change(_material, material); }

    /// Whether the pointer hits its rectangle.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { Change(_raycastTarget, target); }
    /// Whether the masks above it clip it.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { Change(_maskable, maskable); }

    /// Whether it was on screen when this frame or the one before was drawn: not hidden, faded out or clipped away.
    bool WasDrawn() const;

    /// The area, in its own space, outside which it draws nothing; none when that is not known. `rect` is the object's.
    /// One without width or height is drawn nothing of.
    virtual std::optional<Rect> Extent(const Rect& rect) const { return rect; }
    /// A place in the drawing order apart from its canvas: just in front of the canvases of that layer and order.
    virtual std::optional<Sorting> OwnSorting() const { return std::nullopt; }
    /// Called once for each picture in which it is on screen. It applies `GetColor` itself, and leaves the scene alone.
    /// It may draw the last picture's shapes again (`Painter::KeepsLast`).
    virtual void Draw(Painter& painter) = 0;

    /// The size of the whole graphic, all of which its drawing may read: the renderer asks for it a few graphics ahead.
    virtual size_t DrawnBytes() const { return sizeof(Graphic); }
    /// Asks for what its drawing reads through its fields, shortly before it draws, once those fields are at hand.
    virtual void AskAhead() const {}

private:
    friend class CanvasRenderer;

    struct Fade {
        Color from;
        Color to;
        double start = 0;
        float seconds = 0;
    };

    // What the walk of the canvas reads comes first, near the component's own flags.
    Color _color;
    bool _raycastTarget = false;
    bool _maskable = true;
    Fade _tint;
    Material _material;
    std::optional<std::int64_t> _drawnInFrame;
    KeptShapes _kept;
    /// The vertices of the shapes that it drew afresh when it last asked to keep them. The renderer's lists refer to
    /// them, the last list until the graphic draws afresh or goes: the renderer reads them only while the graphic is
    /// alive and has not drawn again since (see `DrawList`). Last, so that what the walk and the renderer read of the
    /// graphic each frame stays together.
    ShapeStore _shapes;
};

}  // namespace Engine
