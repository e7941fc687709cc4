#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "ui/dialog/DialogBase.h"

namespace Velmora {

class BusinessItemView;
class MiniGridLayoutGroup;
class ScrollViewAutoScroll;

/// The screen under the HUD: a scrolling list with a row for each business. A row is named after its business's id.
class UIPlayScreenDialog : public DialogBase {
public:
    void Describe(Engine::Fields& fields) override;

    /// The list's rectangle, whose top edge follows the main-task bar.
    Engine::RectTransform& businessRect() const { return _gridRoot->Transform(); }

    /// Null for an id without a row.
    BusinessItemView* GetBusinessItemView(int businessId) const;
    /// Centres that row at once.
    void ScrollToBusiness(int businessId);
    /// Flashes that row, or every row for `AllBusinessesId`.
    void PlayBreakpointLightAnim(int businessId);

private:
    void OnInit() override;
    void OnRecycle() override;
    void OnPause() override;
    void OnResume() override;
    void OnLateFrame() override;

    Engine::Handle<Engine::Object> _listRoot;
    Engine::Handle<Engine::Object> _gridRoot;
    Engine::Prefab _businessPrefab;
    Engine::Handle<MiniGridLayoutGroup> _businessMiniGridLayoutGroup;
    Engine::Handle<ScrollViewAutoScroll> _businessScrollViewAutoScroll;

    std::vector<Engine::Handle<BusinessItemView>> _businessItemViews;
};

}  // namespace Velmora
