#pragma once

#include <span>
#include <string_view>

#include "engine/assets/Prefab.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmora {

class BonusBar;
class DiamondBar;
class MiniVerticalLayoutGroup;
class ScrollViewAutoScroll;
class ShopItemViewModel;

/// Sells time skips and income boosts for diamonds, and diamonds for money. The offers are read once, when it opens.
class UIShopDialog : public DialogBase {
public:
    /// Opens the shop and sets it up: `UIShopDialog::Show().ShowNotEnoughMsg();`
    static UIShopDialog& Show();

    void Describe(Engine::Fields& fields) override;

    /// From here on diamonds fly to the shop's own bar.
    void Setup();
    // These do nothing when that section is not there.
    void ScrollToCoin() { ScrollTo(_firstCoinItem); }
    void ScrollToBonus() { ScrollTo(_firstBonusItem); }
    void ShowNotEnoughMsg();

private:
    using Items = std::span<const ShopItemViewModel>;

    void OnInit() override;
    void OnRecycle() override;

    void LoadSkipTimes();
    void LoadBonus();
    void LoadDiamondIAP();
    void AddSubTitle(std::string_view text);
    /// Answers the first card. A section without items is left out, and the answer is null.
    Engine::Object* AddSection(std::string_view title, Items items);
    Engine::Object& AddRow(Items items);
    void ScrollTo(const Engine::Handle<Engine::Object>& item);

    Engine::Prefab _shopItemPrefab;
    Engine::Prefab _subTitlePrefab;
    Engine::Prefab _storeItemRowPrefab;
    Engine::Prefab _timeskipLockedPrefab;
    Engine::Handle<MiniVerticalLayoutGroup> _root;
    Engine::Handle<ScrollViewAutoScroll> _autoScroll;
    Engine::Handle<Engine::CanvasGroup> _notEnoughMsg;
    Engine::Handle<DiamondBar> _diamondBar;
    Engine::Handle<BonusBar> _bonusBar;

    Engine::Handle<Engine::Object> _firstBonusItem;
    Engine::Handle<Engine::Object> _firstCoinItem;
    Engine::Tween _animSequence;
};

}  // namespace Velmora
