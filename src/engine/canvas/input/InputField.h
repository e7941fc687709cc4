#pragma once

#include <string>

#include "engine/canvas/HitArea.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/core/Event.h"

namespace Engine {

class Text;

/// One line that the player types at its end, shown in a left-aligned `Text`. A tap gives it the keyboard.
class InputField : public HitArea, public IPointerClickHandler, public IKeyboardHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const;
    void SetText(std::string_view text);

    /// The press has done the work already; taking the click keeps it from whatever encloses the field.
    void OnPointerClick(const PointerEventData& /*event*/) override {}
    void OnText(std::string_view text) override;
    void OnKey(Platform::Key key) override;
    /// Unlike a plain hit area, it draws: its caret.
    std::optional<Rect> Extent(const Rect& rect) const override { return rect; }
    void Draw(Painter& painter) override;

    /// Enter was pressed.
    Event<> OnSubmit;

private:
    void OnCreate() override;

    Handle<Text> _text;
    Handle<Object> _placeholder;
};

}  // namespace Engine
