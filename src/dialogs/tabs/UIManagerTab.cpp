/*
 * Adds a red point to the plain tab and registers the component, leaving taps and looks to UITab.
 */
#include "dialogs/tabs/UIManagerTab.h"

#include "engine/fields/Fields.h"
#include "engine/scene/ComponentTypes.h"

namespace Velmora {
namespace {

const Engine::Registered<UIManagerTab> registered;

}  // namespace

void UIManagerTab::Describe(Engine::Fields& fields) {
    UITab::Describe(fields);
    fields.Required("redPoint", _redPoint);
}

}  // namespace Velmora
