#include "hud/buttons/GildButton.h"

#include "backend/tracking/KorbEventTrackHelper.h"
#include "economy/BusinessService.h"
#include "economy/prestige/Gild.h"
#include "engine/scene/ComponentTypes.h"
#include "foundation/records/UserData.h"
#include "ui/dialog/UIManager.h"

namespace Velmora {
namespace {

const Engine::Registered<GildButton> registeredGild;
const Engine::Registered<EventButton> registeredEvent;

bool CanBuyGoldTicket() {
    if (!Player().FeatureSwitcher.IsGildUnlocked()) return false;
    return Player().CanAfford(Currency::Cash, BusinessService::Instance().GetGild().ExchangeMoneyCost(1));
}

}  // namespace

void GildButton::ShowDialog() {
    // WIRE: open UIGildDialog; SetupLoadPath("button"); SetupSelectGildPage().
}

void GildButton::OnLateFrame() {
    ShowRedDot(CanBuyGoldTicket());
}

void EventButton::OnButtonClicked() {
    GildButton::OnButtonClicked();
    KorbEventTrackHelper::Get("click_map").Send();
}

void EventButton::ShowDialog() {
    // WIRE: open UIGildDialog; SetupLoadPath("map"); SetupSelectEventPage().
}

}  // namespace Velmora
