#pragma once

#include <string_view>

#include "hud/side/SideButton.h"
#include "ui/indicators/Glow.h"
#include "ui/indicators/RefreshLoop.h"

namespace Engine {
class Text;
}

namespace Velmora {

class BaseTimedBonus;

/// The side button of a timed bonus that can always be claimed. It glows under its caption while the bonus is idle,
/// and shows the time left while it runs.
class TimeBonusStaySideButton : public SideButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialized() override;
    void Refresh() override;
    void OnRecycle() override { _refreshTask.Stop(); }

protected:
    virtual BaseTimedBonus& InitTimeBonus() const = 0;
    virtual std::string_view IdleStateName() const = 0;

private:
    void OnStateUpdate(bool active);
    void RefreshTimeRemainDisplay();

    Engine::Handle<Engine::Text> _countDownText;
    Engine::Handle<Engine::Image> _lightBg;
    Engine::Handle<Engine::Image> _tintBg;

    BaseTimedBonus* _timeBonus = nullptr;
    Glow _glow;
    RefreshLoop _refreshTask{*this};
};

}  // namespace Velmora
