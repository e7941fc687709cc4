/*
 * A page's position and alpha both follow one progress value, which a tween drives after each
 * choice. Setup must run before OnSelect, because Place writes to the canvas group fetched there.
 */
#include "dialogs/tabs/TwoPageTransition.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Screen.h"
#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/tween/Tweens.h"

namespace Velmora {
namespace {

const Engine::Registered<TwoPageTransition> registered;

constexpr float SlideSeconds = 0.2F;

}  // namespace

void TwoPageTransition::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("pageIndex", _pageIndex);
}

void TwoPageTransition::Setup() {
    _firstLaunch = true;
    _group = GetObject().GetOrAddComponent<Engine::CanvasGroup>();
}

void TwoPageTransition::OnSelect(int index) {
    const bool shown = index == _pageIndex;
    const float target = shown ? 1 : 0;
    // The old slide must stop first, or two tweens would move the same page.
    _slide.Kill();
    SetActive(shown);

    if (std::exchange(_firstLaunch, false)) {
        Place(target);
        OnPageStateChange.Raise(shown);
        return;
    }
    Place(1 - target);
    _slide =
        Engine::Tweens::Value(*this, 1 - target, target, SlideSeconds, [this](float progress) { Place(progress); });
    _slide.OnComplete([this, shown] { OnPageStateChange.Raise(shown); });
}

void TwoPageTransition::Place(float progress) {
    const float width = Engine::Screen::Size().x;
    // With a width of 1000, page 0 at progress 0.25 sits at x = -1000 * 0.75 = -750, and page 1 at
    // 750.
    const float offsetPosX = _pageIndex == 0 ? -width : width;
    Transform().SetLocalPosition({offsetPosX * (1 - progress), Transform().LocalPosition().y});
    _group->SetAlpha(progress);
}

}  // namespace Velmora
