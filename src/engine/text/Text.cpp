/*
 * Shows a string in stages that are each kept until their input changes: parsed symbols, their
 * arrangement in a box, and a mesh. Setters drop what they affect, and `Parsed` and `Arranged`
 * redo it when next asked. So even a const question such as `Extent` may lay the text out, and
 * drawing in the same box then reuses the result.
 */
#include "engine/text/Text.h"

#include <algorithm>

#include "engine/canvas/drawing/Painter.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<Text> registered;

/// How far the usual outline reaches beyond the letters: in ems, and at most in design pixels.
constexpr float OutlineWidth = 0.1F;
constexpr float MaxOutlineReach = 7.5F;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("richText", _richText);
    fields.Optional("size", _format.size);
    fields.Optional("autoSize", _format.autoSize);
    fields.Optional("minSize", _format.minSize);
    fields.Optional("wrap", _format.wrap);
    fields.Optional("lineHeight", _format.lineHeight);
    fields.Optional("align", _format.align);
    fields.Optional("verticalAlign", _format.verticalAlign);
    fields.Optional("outline", _outline);
    fields.Optional("outlineColor", _outlineColor);
    if (fields.Reading() && _format.size <= 0) fields.Fail("size must be above 0");
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _isParsed = false;
    Invalidate();
}

void Text::SetRichText(bool richText) {
    if (std::exchange(_richText, richText) == richText) return;
    _isParsed = false;
    Invalidate();
}

float Text::FontSize() const {
    return _format.autoSize ? Arranged(Transform().Size()).FontSize() : _format.size;
}

void Text::SetFontSize(float size) {
    // The symbols hold lengths relative to the font size, so a new size needs arranging but no
    // parsing.
    if (std::exchange(_format.size, size) != size) Invalidate();
}

void Text::SetAutoSize(bool autoSize) {
    if (std::exchange(_format.autoSize, autoSize) != autoSize) Invalidate();
}

float Text::PreferredWidth() const {
    return Parsed().Measure(_format, 0).x;
}

float Text::PreferredHeight() const {
    // Measured at the object's present width, so the answer holds only until that width changes.
    return Parsed().Measure(_format, Transform().Size().x).y;
}

std::optional<float> Text::PreferredSize(Axis axis) {
    return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

std::optional<Rect> Text::Extent(const Rect& rect) const {
    const Rect& bounds = Arranged(rect.size).Bounds();
    // The text's bounds count from the rectangle's position. The union covers letters that stick
    // out of the rectangle.
    return rect.Union({rect.position + bounds.position, bounds.size});
}

void Text::Draw(Painter& painter) {
    const TextLayout& layout = Arranged(painter.LocalRect().size);
    const TextMesh::Look look = GetLook(layout.FontSize());
    // Comes before the key, which includes the mesh's generation. The sprites must join the key
    // before `KeepsLast` compares it, or a change in them alone would go unnoticed.
    _mesh.Prepare(layout, look.outlineWidth, painter.ToWindow());
    DrawKey key;
    key.Add(_mesh.Generation()).Add(look.color).Add(look.outlineColor).Add(look.outlineWidth);
    _mesh.AddSprites(layout, painter, key);
    if (!painter.KeepsLast(key)) _mesh.Draw(layout, look, painter);
}

void Text::Invalidate() {
    _arrangedIn.reset();
    NoteDrawnChange();
    Layout::MarkDirty(GetObject());
}

TextLayout& Text::Parsed() const {
    if (!_isParsed) _layout.SetText(_text, _richText ? Tags::Obeyed : Tags::Shown);
    _isParsed = true;
    return _layout;
}

const TextLayout& Text::Arranged(Vec2 box) const {
    // After `Invalidate` the optional is empty, which differs from every box, so the text is
    // arranged again. The mesh was built from the old arrangement and has to go with it.
    if (_arrangedIn != box) {
        Parsed().Arrange(_format, box);
        _arrangedIn = box;
        _mesh.Invalidate();
    }
    return _layout;
}

TextMesh::Look Text::GetLook(float fontSize) const {
    const Material& material = GetMaterial();
    if (material.outlineWidth > 0) return {GetColor(), material.outlineColor, material.outlineWidth};
    // The reach stays at 0.1 em up to size 75 and is capped beyond: at 40 it is 4 units, at 100 it
    // is 0.075 em, or 7.5 units. A material with an outline of its own has taken precedence above.
    return {GetColor(), _outlineColor, _outline ? std::min(OutlineWidth, MaxOutlineReach / fontSize) : 0};
}

}  // namespace Engine
