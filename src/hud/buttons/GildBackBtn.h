#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Velmora {

class UIButtonPro;

/// Leads into gild mode, by way of the dialog that explains it, and out again. Any dialog that opens ends the mode.
class GildBackBtn : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialized();
    void OnButtonClicked();
    void RegisterEvents();
    void UnRegisterEvents() { _subscriptions.clear(); }

private:
    void ShowState(bool gildStateOn);

    Engine::Handle<UIButtonPro> _btn;
    Engine::Handle<Engine::Image> _image;
    Engine::Sprite _enterSprite;
    Engine::Sprite _backSprite;

    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Velmora
