#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace Velmora {

class Breakpoint;
class Business;
class BusinessGild;
class BusinessItemView;

/// Holds the models that one business row shows, and tells the row when they change.
class BusinessItemLogic : public Engine::Tracked {
public:
    /// The view owns this, and so outlives it.
    BusinessItemLogic(std::shared_ptr<Business> business, BusinessItemView& view);

    /// The row hears nothing more.
    void Recycle() { StopListening(); }

    Business& GetBusiness() const { return *_business; }
    const std::shared_ptr<Business>& SharedBusiness() const { return _business; }
    /// Null for a business without milestones.
    const Breakpoint* GetBreakpoint() const { return _breakpoint.get(); }
    const BusinessGild& GetBusinessGild() const { return *_businessGild; }

private:
    void FollowBusiness();
    void FollowGild();
    void FollowBuying();

    void OnBusinessBuilt();
    void OnProductionCompleted();
    void OnCustomersAdded();
    void OnAutoCollectUnlocked();
    void SwitchView(bool gildStateOn);

    std::shared_ptr<Business> _business;
    BusinessItemView& _view;
    std::shared_ptr<Breakpoint> _breakpoint;
    /// Gilding outlasts a prestige reset.
    const BusinessGild* _businessGild;
};

}  // namespace Velmora
