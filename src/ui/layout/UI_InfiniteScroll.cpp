/*
 * Lets a few row objects stand in for a long list by shifting them whole laps as the view scrolls.
 * Init finds the scroll view, subscribes to its changes and collects the rows. The first scroll
 * measures the row spacing and freezes the layout; that scroll and later ones then shift rows that
 * are too far from the centre, and an event tells listeners which row moved and by how many
 * entries.
 */
#include "ui/layout/UI_InfiniteScroll.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutController.h"
#include "engine/scene/ComponentTypes.h"
#include "platform/Log.h"
#include "ui/geometry/RectTransformExtensions.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::Vec2;

const Engine::Registered<UI_InfiniteScroll> registered;

/// Keeps a row that is just as near at either end from going back and forth.
constexpr float ExtraTopMargin = 10;

}  // namespace

void UI_InfiniteScroll::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("initByUser", _initByUser);
}

void UI_InfiniteScroll::OnCreate() {
    // With a content height of 0, no row moves until SetContentHeight gives one above the view's
    // height.
    if (!_initByUser) Init(0, 0, 0);
}

void UI_InfiniteScroll::Init(int ignoreItemCount, float ignoreHeight, float contentHeight) {
    _ignoreItemCount = ignoreItemCount;
    _ignoreHeight = ignoreHeight;
    _contentHeight = contentHeight;
    _scrollRect = GetComponent<Engine::ScrollRect>();
    if (!_scrollRect) {
        Platform::Log::Error("UI_InfiniteScroll => No ScrollRect component found");
        return;
    }
    _scrolled = _scrollRect->OnValueChanged.Subscribe([this](Vec2) { OnScroll(); });
    NotifiScrollItemChange();
}

void UI_InfiniteScroll::NotifiScrollItemChange() {
    if (!_scrollRect) return;
    _items.clear();
    for (const auto& child : _scrollRect->Content().Children()) {
        if (!child->IsBeingDestroyed()) _items.emplace_back(*child);
    }
}

void UI_InfiniteScroll::OnScroll() {
    if (!_hasDisabledGridComponents) DisableGridComponents();
    // The spacing stays 0 with fewer than two moving rows, and a list no taller than the view
    // needs no recycling.
    if (_recordOffsetY <= 0 || _contentHeight <= Transform().Size().y) return;
    for (int index = _ignoreItemCount; index < std::ssize(_items); ++index) Recycle(index);
}

void UI_InfiniteScroll::DisableGridComponents() {
    // Pending layout has to be applied first, or the positions read below could be stale.
    Engine::Layout::Settle();
    const auto first = static_cast<size_t>(_ignoreItemCount);
    if (_items.size() > first + 1) {
        const auto heightOf = [this](size_t index) { return _items[index]->Transform().AnchoredPosition().y; };
        _recordOffsetY = heightOf(first) - heightOf(first + 1);
    }
    for (const auto& component : _scrollRect->Content().Components()) {
        // A layout controller left on could put shifted rows back in their old places.
        if (dynamic_cast<Engine::LayoutController*>(component.get())) component->SetEnabled(false);
    }
    _hasDisabledGridComponents = true;
}

/// After a jump, a row may have several laps to catch up on.
void UI_InfiniteScroll::Recycle(int index) {
    const Engine::Handle<Object> item = _items[static_cast<size_t>(index)];
    if (!item) return;
    const int movingRows = static_cast<int>(_items.size()) - _ignoreItemCount;
    const float lap = _recordOffsetY * static_cast<float>(movingRows);
    Engine::RectTransform& rect = item->Transform();
    // With 8 moving rows 100 apart, a lap is 800 and the margin 400. A row 450 above the centre is
    // past 410, so it drops to 350 below and its entry rises by 8.
    const auto move = [&](int direction) {
        rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, lap * static_cast<float>(direction)));
        onItemIndexChange.Raise(index - _ignoreItemCount, movingRows * direction);
    };

    // Beyond half a lap from the centre of the view, the other end is nearer.
    const float margin = lap / 2;
    while (HeightInView(*item) > margin + ExtraTopMargin && rect.AnchoredPosition().y - lap > -_contentHeight) move(1);
    while (HeightInView(*item) < -margin && rect.AnchoredPosition().y + lap < -_ignoreHeight) move(-1);
}

float UI_InfiniteScroll::HeightInView(const Object& item) const {
    // Positive above the centre of the view, negative below it.
    return RectTransformExtensions::PositionWithin(item, GetObject()).y - Transform().LocalRect().Center().y;
}

}  // namespace Velmora
