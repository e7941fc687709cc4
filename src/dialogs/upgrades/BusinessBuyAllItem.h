#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velmora {

class BusinessUpgradeListLogic;
class UIButtonPro;

/// The row above the upgrades that buys as many of them as it can.
class BusinessBuyAllItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(std::shared_ptr<BusinessUpgradeListLogic> logic);
    /// The row shows only while buy-all is unlocked and something is left to buy.
    void RefreshBuyAllButton();

private:
    Engine::Handle<UIButtonPro> _buyAllUpgradeButton;
    Engine::Handle<Engine::Text> _buyAllDesc;
    std::shared_ptr<BusinessUpgradeListLogic> _logic;
};

}  // namespace Velmora
