#pragma once

#include "hud/bars/HUDTopMenuBar.h"
#include "hud/side/bonuses/LongBonus.h"
#include "ui/indicators/RefreshLoop.h"

namespace Velmora {

/// A top bar with the time that a long bonus has left, and a button that opens its claim dialog. It glows while the
/// bonus is idle.
class LongBonusBar : public HUDTopMenuBar {
public:
    void InitMenuBar() override;
    void OnRecycle() override;

protected:
    explicit LongBonusBar(const LongBonus& bonus) : _bonus(bonus) {}

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override { _stateUpdates = {}; }
    void OnStateUpdate(bool active);
    void RefreshTime();

    const LongBonus& _bonus;
    Engine::Subscription _stateUpdates;
    RefreshLoop _refreshTask{*this};
};

class DoubleCashBar : public LongBonusBar {
public:
    DoubleCashBar() : LongBonusBar(LongBonus::DoubleCash) {}
};

class SpeedUpBar : public LongBonusBar {
public:
    SpeedUpBar() : LongBonusBar(LongBonus::SpeedUp) {}
};

}  // namespace Velmora
