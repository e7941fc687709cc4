#pragma once

#include <memory>
#include <vector>

#include "dialogs/milestones/UIBreakpointBonusItemView.h"
#include "engine/assets/Prefab.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Velmora {

class Breakpoint;

/// Every milestone of one track, in a grid. The first screenful of cells is built at once, the rest one a frame.
class UIBreakpointBonusDialog : public DialogWith<std::shared_ptr<Breakpoint>> {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;

    void ShowNextBonus();
    std::vector<UIBreakpointBonusModel> MakeViewModels() const;
    /// The cells that fill the view, in whole rows.
    int PreloadCount() const;
    Engine::Routine BuildCells(std::vector<UIBreakpointBonusModel> viewModels);

    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _bonusName;
    Engine::Handle<Engine::Text> _bonusDesc;
    Engine::Handle<Engine::GridLayoutGroup> _layoutRoot;
    Engine::Handle<Engine::Object> _gridContainer;
    Engine::Prefab _itemPrefab;
};

}  // namespace Velmora
