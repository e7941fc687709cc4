/*
 * Builds a row of numbered marks along a progress bar and repaints both when the count of finished
 * steps changes. Setup makes the marks, fits the bar's width to them and draws the first state.
 * SetActiveCount later takes the same way through ShowActiveCount, which derives the bar and the
 * marks from _activeCount.
 */
#include "dialogs/bonus/AdRewardProgressElement.h"

#include <algorithm>

#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "ui/indicators/ProgressBar.h"

namespace Velmora {
namespace {

const Engine::Registered<AdRewardProgressItem> registeredItem;
const Engine::Registered<AdRewardProgressElement> registeredElement;

}  // namespace

void AdRewardProgressItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("item_bg", _itemBg);
    fields.Required("item_mark", _itemMark);
    fields.Required("item_index", _itemIndex);
}

// Only stores the colors. The background is painted by Mark, which therefore has to follow.
void AdRewardProgressItem::Setup(Engine::Color activeColor, Engine::Color idleColor, int index) {
    _activeColor = activeColor;
    _idleColor = idleColor;
    _itemIndex->SetText(std::to_string(index));
}

void AdRewardProgressItem::Mark(bool active) {
    _itemMark->SetActive(active);
    _itemIndex->SetActive(!active);
    _itemBg->SetColor(active ? _activeColor : _idleColor);
}

void AdRewardProgressElement::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("progress", _progress);
    fields.Required("progress_bg", _progressBg);
    fields.Required("progress_fill", _progressFill);
    fields.Required("progressItemPrefab", _progressItemPrefab);
    fields.Required("horizontalLayout", _horizontalLayout);
    fields.Optional("idleColor", _idleColor);
    fields.Optional("activeColor", _activeColor);
    fields.Optional("itemX", _itemX);
}

void AdRewardProgressElement::Setup(int childCount, int activeCount) {
    _maxCount = childCount;
    _activeCount = activeCount;
    for (int number = 1; number <= childCount; ++number) {
        auto& item = _progressItemPrefab.Instantiate<AdRewardProgressItem>(_horizontalLayout->GetObject());
        item.Setup(_activeColor, _idleColor, number);
        _items.emplace_back(item);
    }

    const auto marks = static_cast<float>(childCount);
    // There is one gap fewer than there are marks: 3 marks of 62 with a spacing of 10 need 186 +
    // 20 = 206.
    _progress->Transform().SetSize(Engine::Axis::Horizontal,
                                   _itemX * marks + _horizontalLayout->Spacing() * (marks - 1));
    _progressBg->SetColor(_idleColor);
    _progressFill->SetColor(_activeColor);
    ShowActiveCount();
}

void AdRewardProgressElement::SetActiveCount(int count) {
    if (count == _activeCount) return;
    _activeCount = count;
    ShowActiveCount();
}

float AdRewardProgressElement::ActiveProgress() const {
    // The bar spans the stretches between marks, so 5 marks make 4 stretches, and 3 active ones
    // give 2 / 4 = 0.5. The first max keeps a count of 0 from going negative, and the second keeps
    // a single mark from dividing by zero.
    return static_cast<float>(std::max(0, _activeCount - 1)) / static_cast<float>(std::max(1, _maxCount - 1));
}

void AdRewardProgressElement::ShowActiveCount() {
    _progress->SetProgress(ActiveProgress(), false);
    // Indexes start at 0 while the numbers shown start at 1: an active count of 2 ticks indexes 0
    // and 1, which are marks 1 and 2.
    for (int index = 0; index < std::ssize(_items); ++index) _items[index]->Mark(index < _activeCount);
}

}  // namespace Velmora
