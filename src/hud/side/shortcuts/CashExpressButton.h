#pragma once

#include "hud/side/StaySideButton.h"
#include "ui/loot/ILootTarget.h"

namespace Engine {
class Text;
}

namespace Velmora {

class CashExpressNotifiBubble;

/// Counts the player's cash express boosts. A tap uses one, or offers more when there are none.
class CashExpressButton : public StaySideButton, public ILootTarget {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialized() override;
    void OnButtonClicked() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnRecycle() override;

    const Engine::RectTransform& GetTargetTrans() const override { return _lootTarget->Transform(); }

private:
    void RefreshActive();

    Engine::Handle<Engine::Object> _lootTarget;
    Engine::Handle<Engine::Text> _timesLabel;
    Engine::Handle<CashExpressNotifiBubble> _bubble;
};

}  // namespace Velmora
