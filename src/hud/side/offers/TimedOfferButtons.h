#pragma once

#include "hud/side/TimeBonusSideButton.h"
#include "hud/side/offers/OfferButton.h"

namespace Velmora {

/// Offers one run of a short timed bonus. While that runs, a tap does nothing.
class TimedOfferButton : public OfferButton<TimeBonusSideButton> {
public:
    void OnButtonClicked() override;

protected:
    TimedOfferButton(const VideoOffer& offer, TimedBonusType bonusType) : OfferButton(offer), _bonusType(bonusType) {}

private:
    BaseTimedBonus* InitTimeBonus() const override;
    bool CurrentState() const override { return Offer().IsUp(); }

    TimedBonusType _bonusType;
};

/// Offers five times the profit.
class RocketCashButton : public TimedOfferButton {
public:
    RocketCashButton();
};

/// Offers customers at half price. Switched off, it does not even count a running discount down.
class DiscountButton : public TimedOfferButton {
public:
    DiscountButton();

    void Initialized() override;
};

}  // namespace Velmora
