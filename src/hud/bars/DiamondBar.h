/*
 * Joins a top bar that follows a number with a loot target that diamonds fly to. The two roles
 * have separate lifetimes: `InitMenuBar` and `OnRecycle` bound the subscriptions, while the owner
 * or the clone callbacks register and remove the target.
 */
#pragma once

#include <optional>

#include "hud/bars/HUDTopMenuBar.h"
#include "ui/loot/ILootTarget.h"

namespace Velmora {

/// The player's diamonds, less those still flying to it. A tap leads to the shop's packs.
class DiamondBar : public HUDTopMenuBar, public ILootTarget {
public:
    void Describe(Engine::Fields& fields) override;

    void InitMenuBar() override;
    void RefreshData() override;

    void RegisterLootTarget();
    void UnRegisterLootTarget();
    const Engine::RectTransform& GetTargetTrans() const override { return _lootTarget->Transform(); }

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void OnCloneCreate_Origin() override;
    void OnCloneDestroy_Origin() override;
    void OnCloneCreate_Clone() override;
    void OnCloneDestroy_Clone() override;

    void ShowPlusIcon(bool shown);

    bool _activeClick = true;
    Engine::Handle<Engine::Object> _lootTarget;
    Engine::Handle<Engine::Object> _plusIcon;

    // The number last written to the text, empty until the first refresh.
    std::optional<int> _displayCoin;
    Engine::Subscription _coinsChanged;
    Engine::Subscription _offsetChanged;
};

}  // namespace Velmora
