/*
 * Builds a behaviour event that already holds the player's cash, officers, diamonds and earnings
 * as they stand when it is asked for. Get fills it in stages and stops early when a source is not
 * ready, so the caller receives an event in every case. Big numbers are copied as a quantity and a
 * unit, and neither half means anything without the other.
 */
#include "backend/tracking/KorbEventTrackHelper.h"

#include "economy/BusinessService.h"
#include "economy/prestige/Angel.h"
#include "foundation/records/UserData.h"
#include "foundation/startup/GameManager.h"

namespace Trellow::Service::Tracker::KorbEventTrackHelper {
namespace {

using KorbEventSystem::KorbBehaviorEventModel;
using Velmora::BigNumber;

void AddPlayerState(KorbBehaviorEventModel& event, const Velmora::UserData& player) {
    const BigNumber& cash = player.CurrentUserVariedData().Cash();
    // The event's officers are the angels already received, not those still to be claimed.
    const BigNumber& officers = player.CurrentUserVariedData().AlreadyGotAngelAmount();
    event.current_cash_quantity = cash.number;
    event.current_cash_unit = cash.units;
    event.current_officer_quantity = officers.number;
    event.current_officer_unit = officers.units;
    event.current_diamonds = player.Coins();
}

void AddEconomyState(KorbBehaviorEventModel& event, Velmora::BusinessService& economy) {
    const BigNumber earning = economy.GetLogicPerSecondRevenue();
    event.current_earning_quantity = earning.number;
    event.current_earning_unit = earning.units;
    event.angel_coefficient = economy.GetAngel().PerAngelProfit();
}

}  // namespace

KorbBehaviorEventModelExtension Get(std::string_view behaviorName) {
    KorbBehaviorEventModelExtension event;
    event.BehaviorName(behaviorName);
    const auto* game = Velmora::GameManager::Existing();
    if (!game || !game->HasUserData()) return event;

    event.CurrentMapName();
    event.play_time = game->UploadPlayTime();
    AddPlayerState(event, game->GetUserData());
    // The economy may not be ready although the save is, and then only its earnings and
    // coefficient are left out.
    auto* economy = Velmora::BusinessService::Existing();
    if (economy && economy->IsInitialized()) AddEconomyState(event, *economy);
    return event;
}

}  // namespace Trellow::Service::Tracker::KorbEventTrackHelper
