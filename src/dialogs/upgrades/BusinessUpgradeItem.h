#pragma once

#include <functional>
#include <memory>

#include "engine/canvas/Image.h"

namespace Engine {
class Text;
}

namespace Velmora {

class UIButtonPro;
class Upgradeable;

/// A row of the upgrade list, which shows one upgrade after another as the list scrolls. Its object is named after its
/// present place in the list: "upgrade_0".
class BusinessUpgradeItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `onClickUpgrade` runs after each purchase.
    void Setup(std::function<void()> onClickUpgrade);
    void RefreshView(int viewIndex, std::shared_ptr<Upgradeable> upgradeable);
    int ViewIndex() const { return _viewIndex; }
    void RefreshBuyButton();

private:
    void RefreshItem();
    void OnBuyButtonClicked();
    void UpgradeItem(Upgradeable& upgradeable);

    Engine::Handle<Engine::Image> _itemBg;
    Engine::Handle<Engine::Object> _autoFlag;
    Engine::Handle<Engine::Image> _businessIcon;
    Engine::Handle<Engine::Image> _businessIconBg;
    Engine::Handle<Engine::Text> _businessNameTMP;
    Engine::Handle<Engine::Text> _businessUpgradeCostTMP;
    Engine::Handle<UIButtonPro> _buyButton;
    Engine::Sprite _autoUnlockBg;
    Engine::Sprite _normalBg;
    Engine::Color _autoUnlockIconBgColor;
    Engine::Color _normalIconBgColor;

    std::shared_ptr<Upgradeable> _upgradeable;
    int _viewIndex = 0;
    std::function<void()> _onClickUpgrade;
};

}  // namespace Velmora
