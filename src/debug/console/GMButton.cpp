/*
 * Counts taps on a transparent button and, past a threshold, shows it and toggles the console
 * dialog.
 */
#include "debug/console/GMButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<GMButton> registered;

constexpr int ClicksThatDoNothing = 10;

}  // namespace

void GMButton::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("CommandEnterDialog", _commandEnterDialog);
}

void GMButton::OnCreate() {
    ShowButton(false);
    // Starts closed, so that the first toggle opens it.
    _commandEnterDialog->SetActive(false);
    GetObject().RequireComponent<Engine::Button>().OnClick.Subscribe(*this, [this] { OnClickDebugButton(); });
}

void GMButton::ShowButton(bool show) {
    GetObject().RequireComponent<Engine::CanvasGroup>().SetAlpha(show ? 1 : 0);
}

void GMButton::OnClickDebugButton() {
    // Taps one to ten raise the counter from 0 to 10; the eleventh passes. The counter then stays
    // at 10, so each later tap passes too.
    if (_unseenClicks < ClicksThatDoNothing) {
        ++_unseenClicks;
        return;
    }
    ShowButton(true);
    _commandEnterDialog->SetActive(!_commandEnterDialog->ActiveSelf());
}

}  // namespace Velmora
