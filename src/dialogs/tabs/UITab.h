#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Velmora {

class Switcher;
class UIButtonPro;

/// One button of a `UITabGroup`.
class UITab : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A tap calls `onTabSelect` with `index`.
    void Setup(int index, std::function<void(int)> onTabSelect);
    void SetActiveState();
    void SetIdleState();

private:
    Engine::Handle<UIButtonPro> _tabButton;
    Engine::Handle<Switcher> _look;
};

}  // namespace Velmora
