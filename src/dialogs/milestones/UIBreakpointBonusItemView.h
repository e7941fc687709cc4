#pragma once

#include "engine/canvas/Image.h"
#include "foundation/tables/BusinessConfigs.h"

namespace Engine {
class Text;
}

namespace Velmora {

enum class UIBreakpointBonusState { Unlocked = 0, Locked = 1 };

/// A milestone as its cell shows it.
struct UIBreakpointBonusModel {
    int breakpointId = 0;  ///< The business of its track.
    UIBreakpointBonusState state{};
    BreakpointConfig breakPointBonus;
};

/// The cell of one milestone: lit when it is reached, grey until then.
class UIBreakpointBonusItemView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(const UIBreakpointBonusModel& model);

private:
    void ShowState(UIBreakpointBonusState state);

    Engine::Handle<Engine::Image> _itemBackground;
    Engine::Handle<Engine::Image> _itemCountBackground;
    Engine::Handle<Engine::Image> _iconBackground;
    Engine::Handle<Engine::Image> _bonusIcon;
    Engine::Handle<Engine::Text> _bonusLevel;
    Engine::Handle<Engine::Text> _profit;
    Engine::Handle<Engine::Object> _effectRoot;
    Engine::Handle<Engine::Image> _effectIcon;
    Engine::Handle<Engine::Object> _lock;
    Engine::Sprite _unlockBgSprite;
    Engine::Sprite _lockedBgSprite;
};

}  // namespace Velmora
