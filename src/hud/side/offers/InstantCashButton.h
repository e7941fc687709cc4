#pragma once

#include "hud/side/TemporarySideButton.h"
#include "hud/side/offers/OfferButton.h"

namespace Velmora {

/// Offers a few minutes of income at once.
class InstantCashButton : public OfferButton<TemporarySideButton> {
public:
    InstantCashButton();

    void OnButtonClicked() override;

private:
    bool InitState() const override { return Offer().IsUp(); }
};

}  // namespace Velmora
