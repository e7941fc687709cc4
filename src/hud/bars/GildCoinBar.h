#pragma once

#include "engine/scene/Component.h"
#include "ui/loot/ILootTarget.h"

namespace Engine {
class Text;
}

namespace Velmora {

class UIButtonPro;

/// The player's gold tickets, less those still flying to it. With a button, a tap leads to the gild dialog's tickets.
class GildCoinBar : public Engine::Component, public ILootTarget {
public:
    void Describe(Engine::Fields& fields) override;

    /// From here on it follows the count, and tickets fly to it.
    void Setup();
    void OnRecycle();
    void RefreshView();

    void RegisterLootTarget();
    /// Whichever bar is the target.
    void UnRegisterLootTarget();
    const Engine::RectTransform& GetTargetTrans() const override { return _lootTarget->Transform(); }

private:
    void OnClickGoldCoinActionButton();

    Engine::Handle<Engine::Object> _lootTarget;
    Engine::Handle<Engine::Text> _numberTMP;
    Engine::Handle<UIButtonPro> _actionButton;

    Engine::Subscription _ticketsChanged;
    Engine::Subscription _offsetChanged;
};

}  // namespace Velmora
