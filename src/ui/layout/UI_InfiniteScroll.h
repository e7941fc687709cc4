#pragma once

#include <vector>

#include "engine/canvas/input/ScrollRect.h"

namespace Velmora {

/// Beside a vertical `ScrollRect`, shows a long list with a few rows: one that leaves at one end is moved to the other.
///
/// The rows are evenly spaced, anchored at the top of the content, and together at least two rows taller than the
/// view. The content's layout group and fitter are switched off at the first scroll.
class UI_InfiniteScroll : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Carries the row's index among the moving rows, and by how many entries of the list it has moved.
    Engine::Event<int, int> onItemIndexChange;

    /// The first `ignoreItemCount` children, `ignoreHeight` high together, never move.
    void Init(int ignoreItemCount, float ignoreHeight, float contentHeight);
    /// Collects the rows again, after they were rebuilt.
    void NotifiScrollItemChange();

    /// The height of the whole list.
    float ContentHeight() const { return _contentHeight; }
    void SetContentHeight(float height) { _contentHeight = height; }

private:
    void OnCreate() override;

    void OnScroll();
    void DisableGridComponents();
    void Recycle(int index);
    float HeightInView(const Engine::Object& item) const;

    bool _initByUser = true;

    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Subscription _scrolled;
    std::vector<Engine::Handle<Engine::Object>> _items;
    int _ignoreItemCount = 0;
    float _ignoreHeight = 0;
    float _contentHeight = 0;
    /// From one row to the next.
    float _recordOffsetY = 0;
    bool _hasDisabledGridComponents = false;
};

}  // namespace Velmora
