/*
 * Scrolls a long upgrade list with a small set of reused rows. Setup wires the logic, the buy-all
 * item and the scroller together, then Rebuild sizes the content, settles the row count and fills
 * the rows. From then on the scroller reports which row has moved and by how much, and that row is
 * given another upgrade. Any purchase, single or bulk, ends in the logic's list event and so in
 * another Rebuild.
 */
#include "dialogs/upgrades/UIUpgradeListView.h"

#include <algorithm>

#include "dialogs/upgrades/BusinessBuyAllItem.h"
#include "dialogs/upgrades/BusinessUpgradeItem.h"
#include "dialogs/upgrades/BusinessUpgradeListLogic.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/numbers/Rounding.h"
#include "ui/layout/UI_InfiniteScroll.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIUpgradeListView> registered;

constexpr int SpareRows = 2;

}  // namespace

void UIUpgradeListView::Describe(Engine::Fields& fields) {
    CurrencyList::Describe(fields);
    fields.Required("scrollVInfiniteScroll", _scrollVInfiniteScroll);
    fields.Required("upgradeItemPrefab", _upgradeItemPrefab);
    fields.Required("businessBuyAllItem", _businessBuyAllItem);
    fields.Required("soldOut", _soldOut);
    fields.Required("spacing", _spacing);
}

void UIUpgradeListView::Setup(std::shared_ptr<BusinessUpgradeListLogic> logic) {
    _businessUpgradeableLogic = std::move(logic);
    SetupPage(ViewSettings().GetUIColorSetting().upgradeTipColor);
    _businessBuyAllItem->Setup(_businessUpgradeableLogic);

    // Counted before the first Rebuild adds rows to the same parent, so it covers just the fixed
    // children.
    const int topCount = static_cast<int>(Content().ChildCount());
    _scrollVInfiniteScroll->Init(topCount, IgnoreHeight(), ContentHeight());
    _scrollVInfiniteScroll->onItemIndexChange.Subscribe(
        *this, [this](int displayIndex, int deltaIndex) { OnItemIndexChange(displayIndex, deltaIndex); });
    _businessUpgradeableLogic->OnListUpdate.Subscribe(*this, [this] {
        Rebuild();
        IgnoreDoubleTap();
    });
    Rebuild();
}

void UIUpgradeListView::OnFrame() {
    // The number of rows depends on the height of the view, so a resize needs a full rebuild.
    if (Transform().Size().y != _viewHeight) Rebuild();
    for (const auto& row : _itemList) row->RefreshBuyButton();
    _businessBuyAllItem->RefreshBuyAllButton();
}

int UIUpgradeListView::UpgradeCount() const {
    return static_cast<int>(_businessUpgradeableLogic->Upgradeables().size());
}

float UIUpgradeListView::RowPitch() const {
    return _upgradeItemPrefab.Prototype().Transform().SizeDelta().y + _spacing;
}

float UIUpgradeListView::IgnoreHeight() const {
    const Engine::Object& buyAll = _businessBuyAllItem->GetObject();
    const Engine::Object& lowest = buyAll.ActiveSelf() ? buyAll : Tip();
    // The lower edge is negative below the top, hence the sign: an edge at -180 with a spacing of
    // 20 gives 200.
    return -lowest.Transform().OffsetMin().y + _spacing;
}

float UIUpgradeListView::ContentHeight() const {
    return IgnoreHeight() + RowPitch() * static_cast<float>(UpgradeCount()) + _spacing;
}

void UIUpgradeListView::Rebuild() {
    _viewHeight = Transform().Size().y;
    // Refreshed before anything is measured, because IgnoreHeight depends on whether this item is
    // active.
    _businessBuyAllItem->RefreshBuyAllButton();
    _soldOut->SetActive(UpgradeCount() == 0);
    ResetUpgradeListHeight();
    // A view of 1000 with a pitch of 120 needs 9 rows, so 11 are made; with 5 upgrades there are
    // just 5. The cap also keeps the upper bound in FillListViews from going below zero.
    SetRowCount(std::min(CeilToInt(_viewHeight / RowPitch()) + SpareRows, UpgradeCount()));
    FillListViews();
}

void UIUpgradeListView::ResetUpgradeListHeight() {
    const float height = ContentHeight();
    _scrollVInfiniteScroll->SetContentHeight(height);

    Engine::RectTransform& content = Content().Transform();
    content.SetSize(Engine::Axis::Vertical, height);
    const float furthest = std::max(0.0F, height - _viewHeight);
    // A shorter list may leave the old scroll position past its end, so it is pulled back. Content
    // that fits the view gives a limit of 0.
    content.SetAnchoredPosition({0, std::min(content.AnchoredPosition().y, furthest)});
}

void UIUpgradeListView::SetRowCount(int count) {
    while (std::ssize(_itemList) > count) {
        _itemList.back()->GetObject().Destroy();
        _itemList.pop_back();
    }
    while (std::ssize(_itemList) < count) {
        auto& row = _upgradeItemPrefab.Instantiate<BusinessUpgradeItem>(Content());
        // A single purchase raises the same event as buy-all, so both rebuild the list in the same
        // way.
        row.Setup(Engine::WhileAlive(*this, [this] { _businessUpgradeableLogic->OnListUpdate.Raise(); }));
        _itemList.emplace_back(row);
    }
    _scrollVInfiniteScroll->NotifiScrollItemChange();
}

/// Lines the rows up in order, from the first upgrade in view or as near to it as the end of the list allows.
void UIUpgradeListView::FillListViews() {
    const float top = IgnoreHeight();
    const float pitch = RowPitch();
    const int firstInView = FloorToInt((Content().Transform().AnchoredPosition().y - top) / pitch);
    // Scrolled to 500 with a top of 200 and a pitch of 120, the first index is 2. With 20 upgrades
    // and 11 rows it can be 9 at most, so that the last row still has an upgrade to show.
    int viewIndex = std::clamp(firstInView, 0, UpgradeCount() - static_cast<int>(_itemList.size()));
    for (const auto& row : _itemList) {
        // Rows are placed by their centre: index 2 with a row height of 100 lies at 200 + 240 + 50
        // = 490, set as -490 because y falls downwards.
        const float centre = top + pitch * static_cast<float>(viewIndex) + row->Transform().Size().y / 2;
        row->Transform().SetAnchoredPosition({0, -centre});
        ShowUpgrade(*row, viewIndex++);
    }
}

void UIUpgradeListView::ShowUpgrade(BusinessUpgradeItem& row, int viewIndex) {
    // An index past either end leaves the row as it was.
    if (viewIndex < 0 || viewIndex >= UpgradeCount()) return;
    row.RefreshView(viewIndex, _businessUpgradeableLogic->Upgradeables()[static_cast<size_t>(viewIndex)]);
}

void UIUpgradeListView::OnItemIndexChange(int displayIndex, int deltaIndex) {
    BusinessUpgradeItem& row = *_itemList.at(static_cast<size_t>(displayIndex));
    // The display index picks the row object, while the delta moves the upgrade it shows: a row at
    // 3 with a delta of 11 goes on to 14.
    ShowUpgrade(row, row.ViewIndex() + deltaIndex);
}

}  // namespace Velmora
