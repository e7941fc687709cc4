/*
 * Edits a text at its end: input is appended, Backspace takes the last character, Enter raises
 * OnSubmit, and a blinking caret shows who has the keyboard. The string is kept in the `Text`
 * component alone, and edits go through SetText so that the placeholder stays in step.
 */
#include "engine/canvas/input/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/drawing/Painter.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace Engine {
namespace {

const Registered<InputField> registered;

constexpr double BlinkSeconds = 1;
constexpr float CaretWidth = 4;

std::string WithoutLastCharacter(std::string text) {
    // In UTF-8, every byte of a character after its first has 10 as its top bits. For "é", the
    // bytes C3 A9, the loop removes A9 and the line after it C3.
    const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesACharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    HitArea::Describe(fields);
    fields.Required("text", _text);
    fields.Optional("placeholder", _placeholder);
}

const std::string& InputField::GetText() const {
    return _text->GetText();
}

void InputField::SetText(std::string_view text) {
    if (_placeholder) _placeholder->SetActive(text.empty());
    _text->SetText(text);
}

void InputField::OnText(std::string_view text) {
    SetText(GetText() + std::string(text));
}

void InputField::OnKey(Platform::Key key) {
    if (key == Platform::Key::Backspace) SetText(WithoutLastCharacter(GetText()));
    if (key == Platform::Key::Enter) OnSubmit.Raise();
}

void InputField::Draw(Painter& painter) {
    const EventSystem* events = EventSystem::Existing();
    // Lit in the first half of each second: at 7.3 seconds the remainder is 0.3 and the caret
    // shows, at 7.6 it does not.
    const bool lit = std::fmod(Time::RealNow(), BlinkSeconds) < BlinkSeconds / 2;
    if (!lit || !events || !events->HasKeyboard(GetObject())) return;

    const Rect line = Transform().WorldToLocal().Bounds(_text->Transform().WorldBounds());
    const float height = _text->FontSize();
    // The caret follows the text but stops at the line's right edge: text 300 wide in a line of
    // 200 puts it at 200.
    const Vec2 corner(line.Min().x + std::min(_text->PreferredWidth(), line.size.x), line.Center().y - height / 2);
    painter.AddQuad({}, {corner, {CaretWidth, height}}, _text->GetColor());
}

void InputField::OnCreate() {
    _text->SetRichText(false);
    // Setting the text to itself brings the placeholder in line with the initial text.
    SetText(GetText());
}

}  // namespace Engine
