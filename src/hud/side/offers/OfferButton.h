#pragma once

#include "hud/side/offers/VideoOffer.h"

namespace Velmora {

/// Makes a side button follow a video offer. `Base` is `TemporarySideButton` or `TimeBonusSideButton`.
template <class Base>
class OfferButton : public Base {
public:
    void RegisterEvents() override {
        BaseCreator* creator = _offer.FindCreator();
        if (creator) creator->OnStateUpdate.Subscribe(*this, [this](bool active) { OnStateUpdate(active); });
    }

protected:
    explicit OfferButton(const VideoOffer& offer) : _offer(offer) {}

    const VideoOffer& Offer() const { return _offer; }

private:
    void OnButtonShow() override { _offer.ReportShown(); }

    void OnStateUpdate(bool active) override {
        Base::OnStateUpdate(active);
        if (active) _offer.ReportAppeared();
    }

    VideoOffer _offer;
};

}  // namespace Velmora
