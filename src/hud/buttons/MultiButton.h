#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velmora {

class UIButtonPro;

/// Shows how many customers a row's button buys, and steps to the next mode.
class MultiButton : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialized();
    void OnButtonClicked();
    void RegisterEvents();
    void UnRegisterEvents() { _stateChanged = {}; }
    void Refresh();

private:
    Engine::Handle<Engine::Text> _multiTMP;
    Engine::Handle<UIButtonPro> _multiButton;

    Engine::Subscription _stateChanged;
};

}  // namespace Velmora
