#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Velmora {

/// Slides one of two pages in when its tab is chosen. Page 0 waits off the left edge, the other off the right.
class TwoPageTransition : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Carries whether the page is now shown. A slide that is cut short by the next choice raises nothing.
    Engine::Event<bool> OnPageStateChange;

    /// The first choice after this takes effect without a slide.
    void Setup();
    void OnSelect(int index);

private:
    /// From 0, off the screen and clear, to 1, in place.
    void Place(float progress);

    int _pageIndex = 0;
    bool _firstLaunch = true;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::Tween _slide;
};

}  // namespace Velmora
