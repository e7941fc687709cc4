#pragma once

#include "foundation/time/TimeUtils.h"
#include "hud/side/OfferPulse.h"
#include "hud/side/SideButton.h"
#include "ui/indicators/RefreshLoop.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class BaseTimedBonus;

/// A side button that first offers a timed bonus and then counts its seconds down. An offer that is up is shown even
/// while the bonus runs.
class TimeBonusSideButton : public SideButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialized() override;

protected:
    /// May be null.
    virtual BaseTimedBonus* InitTimeBonus() const = 0;
    /// Whether the offer is up now.
    virtual bool CurrentState() const = 0;
    virtual void OnStateUpdate(bool active);

    BaseTimedBonus* TimeBonus() const { return _timeBonus; }
    bool BonusEnable() const;
    /// When the offer last appeared.
    DateTime ShowupTime() const { return _showupTime; }

private:
    void ShowOffer();
    void ShowCountDown();
    void RefreshCountDown();

    Engine::Handle<Engine::Image> _fill;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Text> _countDownText;
    float _showSizeY = 118;
    float _countDownSizeY = 151;

    BaseTimedBonus* _timeBonus = nullptr;
    OfferPulse _stayAnimation;
    RefreshLoop _refreshTask{*this};
    int _shownSeconds = -1;
    DateTime _showupTime = MinDateTime;
};

}  // namespace Velmora
