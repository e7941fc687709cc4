#pragma once

#include "hud/bars/HUDTopMenuBar.h"

namespace Velmora {

/// The income boost bought with diamonds. A tap leads to the shop's boosts; a bar that takes no taps is hidden until
/// there is a boost.
class BonusBar : public HUDTopMenuBar {
public:
    void Describe(Engine::Fields& fields) override;

    void InitMenuBar() override;
    void RefreshData() override;

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override { _bonusUpdated = {}; }

    bool _activeClick = true;
    Engine::Subscription _bonusUpdated;
};

}  // namespace Velmora
