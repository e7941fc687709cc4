#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class BusinessManager;
class UIButtonPro;

/// The row of a manager who is for hire. Its object is named after the manager's `Id`: "Manager1".
class ManagerItemView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `onBoughtManager` is given the manager's `Id`; portraits need not be unique.
    void Setup(std::shared_ptr<BusinessManager> manager, std::function<void(int)> onBoughtManager);
    int Id() const;
    void RefreshBuyButton();

    static std::string ManagerDesc(const BusinessManager& manager);

private:
    void RefreshItem();
    void OnBuyButtonClicked();
    void HireManager();

    Engine::Handle<Engine::Image> _businessIcon;
    Engine::Handle<Engine::Text> _businessNameTMP;
    Engine::Handle<Engine::Text> _businessUpgradeCostTMP;
    Engine::Handle<Engine::Text> _businessInfluenceTMP;
    Engine::Handle<UIButtonPro> _buyButton;
    Engine::Handle<Engine::Image> _effectIcon;
    Engine::Handle<Engine::Object> _effectRoot;

    std::shared_ptr<BusinessManager> _manager;
    std::function<void(int)> _onBoughtManager;
};

}  // namespace Velmora
