#pragma once

#include "foundation/time/TimeUtils.h"
#include "hud/side/OfferPulse.h"
#include "hud/side/SideButton.h"

namespace Engine {
class Image;
}

namespace Velmora {

/// A side button that is shown only while its offer is up.
class TemporarySideButton : public SideButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialized() override;

protected:
    /// Whether the offer is up now.
    virtual bool InitState() const = 0;
    virtual void OnStateUpdate(bool active);

    /// When the offer last appeared.
    DateTime ShowupTime() const { return _showupTime; }

private:
    Engine::Handle<Engine::Image> _fill;
    Engine::Handle<Engine::Image> _background;
    OfferPulse _stayAnimation;
    DateTime _showupTime = MinDateTime;
};

}  // namespace Velmora
