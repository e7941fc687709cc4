/*
 * Builds and keeps the rows for the managers offered in this list's currency. Setup starts the row
 * building and sets the sold-out sign; each row gets a callback that leads to OnManagerBought,
 * which removes the row and checks the sign again. The row handles are shared by building, the
 * per-frame button refresh and removal.
 */
#include "dialogs/managers/UIManagerList.h"

#include <algorithm>

#include "dialogs/managers/ManagerItemView.h"
#include "economy/BusinessService.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/look/UIColorSetting.h"

namespace Velmora {
namespace {

const Engine::Registered<UIManagerList> registered;

constexpr size_t RowsBuiltAtOnce = 10;

}  // namespace

void UIManagerList::Describe(Engine::Fields& fields) {
    CurrencyList::Describe(fields);
    fields.Required("itemPrefab", _itemPrefab);
    fields.Required("soldOut", _soldOut);
}

void UIManagerList::Setup() {
    SetupPage(ViewSettings().GetUIColorSetting().managerTipColor);
    StartRoutine(BuildRows(Offers()));
    _soldOut->SetActive(Offers().empty());
}

void UIManagerList::OnFrame() {
    for (const auto& row : _viewModels) row->RefreshBuyButton();
}

const UIManagerList::Managers& UIManagerList::Offers() const {
    const BusinessService& economy = BusinessService::Instance();
    return TabType() == CurrencyTabType::Cash ? economy.CashBusinessManagers() : economy.AngelBusinessManagers();
}

/// It works from a copy of the list, which a hire on the way cannot shift.
Engine::Routine UIManagerList::BuildRows(Managers managers) {
    for (size_t index = 0; index < managers.size(); ++index) {
        // With 25 managers, rows 0 to 9 are built without a wait and the other 15 take a frame
        // each.
        if (index >= RowsBuiltAtOnce) co_await Engine::NextFrame();
        AddRow(managers[index]);
    }
}

void UIManagerList::AddRow(const std::shared_ptr<BusinessManager>& manager) {
    auto& row = _itemPrefab.Instantiate<ManagerItemView>(Content());
    row.Setup(manager, Engine::WhileAlive(*this, [this](int id) { OnManagerBought(id); }));
    _viewModels.emplace_back(row);
}

void UIManagerList::OnManagerBought(int id) {
    // Matched by Id, since rows may have been removed and positions no longer agree with the
    // offers.
    const auto hired = std::ranges::find_if(_viewModels, [id](const auto& row) { return row->Id() == id; });
    if (hired == _viewModels.end()) return;
    (*hired)->GetObject().Destroy();
    _viewModels.erase(hired);
    // Reads the economy's list, not the rows, as some rows may still be waiting to be built.
    _soldOut->SetActive(Offers().empty());
    IgnoreDoubleTap();
}

}  // namespace Velmora
