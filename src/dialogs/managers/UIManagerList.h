#pragma once

#include <memory>
#include <vector>

#include "dialogs/tabs/CurrencyList.h"
#include "engine/assets/Prefab.h"

namespace Velmora {

class BusinessManager;
class ManagerItemView;

/// The managers who are for hire in one currency. The first screenful of rows is built at once, the rest one a frame.
class UIManagerList : public CurrencyList {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup();
    void OnRecycle() { StopAllRoutines(); }

private:
    using Managers = std::vector<std::shared_ptr<BusinessManager>>;

    void OnFrame() override;

    const Managers& Offers() const;
    Engine::Routine BuildRows(Managers managers);
    void AddRow(const std::shared_ptr<BusinessManager>& manager);
    void OnManagerBought(int id);

    Engine::Prefab _itemPrefab;
    Engine::Handle<Engine::Object> _soldOut;
    std::vector<Engine::Handle<ManagerItemView>> _viewModels;
};

}  // namespace Velmora
