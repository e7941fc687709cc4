/*
 * Declares a cash display that is both a cloneable view and a target for flying loot. The clone
 * hooks pass the loot registration between origin and clone, while OnLateFrame keeps the numbers
 * current.
 */
#pragma once

#include <string_view>

#include "foundation/numbers/BigNumber.h"
#include "ui/dialog/CloneableView.h"
#include "ui/loot/ILootTarget.h"

namespace Engine {
class Text;
}

namespace Velmora {

class AnimationHolder;
class UserData;

/// The player's cash, less what is still flying to it, and the revenue of a second.
class MoneyBar : public CloneableView, public ILootTarget {
public:
    static constexpr std::string_view Text_Cash_Revenue_Template = "({0}/s)";

    void Describe(Engine::Fields& fields) override;

    void Setup(const UserData& userData);

    void RegisterLootTarget();
    void UnRegisterLootTarget();
    const Engine::RectTransform& GetTargetTrans() const override { return _cashLootTarget->Transform(); }
    void DidCollect() override { Punch(); }

private:
    void OnLateFrame() override;

    // The origin gives up the loot registration when a clone is made and takes it back when the
    // clone goes. Both register under the same loot types.
    void OnCloneCreate_Origin() override { UnRegisterLootTarget(); }
    void OnCloneDestroy_Origin() override { RegisterLootTarget(); }
    void OnCloneCreate_Clone() override;
    void OnCloneDestroy_Clone() override { UnRegisterLootTarget(); }

    void ShowCash(const BigNumber& cash);
    void ShowRevenue(const BigNumber& revenue);
    void Punch();

    Engine::Handle<Engine::Object> _cashLootTarget;
    Engine::Handle<Engine::Text> _numberTMP;
    Engine::Handle<Engine::Text> _cashRevenueTMP;
    Engine::Handle<AnimationHolder> _animationHolder;

    // The values last drawn, against which OnLateFrame compares. Only ShowCash and ShowRevenue
    // write them.
    BigNumber _displayCash;
    BigNumber _displayCashRevenuePerSec;
};

}  // namespace Velmora
