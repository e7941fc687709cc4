#pragma once

#include <memory>
#include <vector>

#include "dialogs/tabs/CurrencyList.h"
#include "engine/assets/Prefab.h"

namespace Velmora {

class BusinessBuyAllItem;
class BusinessUpgradeItem;
class BusinessUpgradeListLogic;
class UI_InfiniteScroll;

/// The upgrades of one currency. However long the list, it has only two rows more than fit the view, and reuses them.
class UIUpgradeListView : public CurrencyList {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(std::shared_ptr<BusinessUpgradeListLogic> logic);

private:
    void OnFrame() override;

    int UpgradeCount() const;
    /// From one row to the next.
    float RowPitch() const;
    /// The height of what lies above the first row.
    float IgnoreHeight() const;
    float ContentHeight() const;

    /// Fits the content, the scroll position and the rows to the list as it is now.
    void Rebuild();
    void ResetUpgradeListHeight();
    void SetRowCount(int count);
    void FillListViews();
    void ShowUpgrade(BusinessUpgradeItem& row, int viewIndex);
    void OnItemIndexChange(int displayIndex, int deltaIndex);

    Engine::Handle<UI_InfiniteScroll> _scrollVInfiniteScroll;
    Engine::Prefab _upgradeItemPrefab;
    Engine::Handle<BusinessBuyAllItem> _businessBuyAllItem;
    Engine::Handle<Engine::Object> _soldOut;
    float _spacing = 0;

    std::shared_ptr<BusinessUpgradeListLogic> _businessUpgradeableLogic;
    std::vector<Engine::Handle<BusinessUpgradeItem>> _itemList;
    /// What the rows were counted for; it follows the window's shape.
    float _viewHeight = 0;
};

}  // namespace Velmora
