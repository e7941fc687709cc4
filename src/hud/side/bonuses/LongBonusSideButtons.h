#pragma once

#include "hud/side/TimeBonusStaySideButton.h"
#include "hud/side/bonuses/LongBonus.h"

namespace Velmora {

/// Shows a long bonus in the gutter, and opens its claim dialog.
class LongBonusSideButton : public TimeBonusStaySideButton {
public:
    void OnButtonClicked() override;

protected:
    explicit LongBonusSideButton(const LongBonus& bonus) : _bonus(bonus) {}

private:
    BaseTimedBonus& InitTimeBonus() const override { return _bonus.Model(); }
    std::string_view IdleStateName() const override { return _bonus.idleStateName; }

    const LongBonus& _bonus;
};

class DoubleCashSideButton : public LongBonusSideButton {
public:
    DoubleCashSideButton() : LongBonusSideButton(LongBonus::DoubleCash) {}
};

/// Hidden while speed-up is locked.
class SpeedUpSideButton : public LongBonusSideButton {
public:
    SpeedUpSideButton() : LongBonusSideButton(LongBonus::SpeedUp) {}

    void Initialized() override;
};

}  // namespace Velmora
