#pragma once

#include "hud/side/TemporarySideButton.h"
#include "hud/side/offers/OfferButton.h"

namespace Velmora {

/// Offers diamonds, gold tickets or cash express boosts.
class FreeBonusButton : public OfferButton<TemporarySideButton> {
public:
    FreeBonusButton();

    void OnButtonClicked() override;

private:
    bool InitState() const override { return Offer().IsUp(); }
};

}  // namespace Velmora
