#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace Engine {

/// Shows rich text (see `ParseMarkup`) in its rectangle. What does not fit sticks out, unless it wraps or shrinks.
///
/// It has a dark outline and a dropped shadow unless its template turns them off. A material with an `outlineWidth`
/// replaces them with its own, in either case.
class Text : public Graphic, public ILayoutSource {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// With false, tags are shown as they are written: for what a player types.
    void SetRichText(bool richText);

    /// The size at which it is shown, which auto-sizing may have made smaller than the one set.
    float FontSize() const;
    void SetFontSize(float size);
    bool AutoSize() const { return _format.autoSize; }
    void SetAutoSize(bool autoSize);

    /// At the full font size and without wrapping.
    float PreferredWidth() const;
    /// At the full font size and the object's present width.
    float PreferredHeight() const;

    std::optional<float> PreferredSize(Axis axis) override;
    std::optional<Rect> Extent(const Rect& rect) const override;
    void Draw(Painter& painter) override;
    size_t DrawnBytes() const override { return sizeof(*this); }

private:
    void Invalidate();
    TextLayout& Parsed() const;
    const TextLayout& Arranged(Vec2 box) const;
    TextMesh::Look GetLook(float fontSize) const;

    std::string _text;
    TextFormat _format;
    bool _richText = true;
    bool _outline = true;
    Color _outlineColor{0x2E / 255.0F, 0x1A / 255.0F, 0x2B / 255.0F, 1};

    // Worked out when first needed.
    mutable TextLayout _layout;
    mutable TextMesh _mesh;
    mutable bool _isParsed = false;
    mutable std::optional<Vec2> _arrangedIn;
};

}  // namespace Engine
