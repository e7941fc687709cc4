#include "dialogs/tabs/CurrencyList.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/tabs/TwoPageTransition.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/fields/Fields.h"

namespace Velmora {
namespace {

constexpr double DoubleTapSeconds = 0.25;

}  // namespace

void CurrencyList::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("tabType", _tabType);
    fields.Required("pageView", _pageView);
    fields.Required("transition", _transition);
    fields.Required("content", _content);
    fields.Required("tip", _tip);
}

void CurrencyList::SetupPage(const Engine::Color& tipColor) {
    _transition->Setup();
    for (Engine::Text* line : _tip->GetComponentsInChildren<Engine::Text>()) line->SetColor(tipColor);
}

void CurrencyList::Refresh(CurrencyTabType type) {
    _transition->OnSelect(static_cast<int>(type));
    if (type == _tabType) KorbEventTrackHelper::Get(_pageView).Send();
}

void CurrencyList::IgnoreDoubleTap() {
    StartRoutine(SuspendTaps());
}

Engine::Routine CurrencyList::SuspendTaps() {
    auto& rows = _content->GetOrAddComponent<Engine::CanvasGroup>();
    rows.SetBlocksRaycasts(false);
    co_await Engine::Seconds(DoubleTapSeconds);
    rows.SetBlocksRaycasts(true);
}

}  // namespace Velmora
