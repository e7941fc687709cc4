/*
 * A page slides in or out with the tab choice. SetupPage comes first: it readies the transition,
 * which needs its canvas group before Refresh can place the page.
 */
#include "dialogs/tabs/CurrencyList.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "dialogs/tabs/TwoPageTransition.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/fields/Fields.h"

namespace Velmora {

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
    // A choice of another tab also reaches this method, to hide the page, and must not count as a
    // view.
    if (type == _tabType) KorbEventTrackHelper::Get(_pageView).Send();
}

void CurrencyList::IgnoreDoubleTap() {
    Engine::EventSystem::Instance().DropSecondTap();
}

}  // namespace Velmora
