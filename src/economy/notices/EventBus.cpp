/*
 * Turns the player's progress into feature flags and raises an event for each flag it sets. A new
 * business or a claim leads to Unlock, which passes over features that are already open, so the
 * calls can be repeated. Fix makes the same pass for the highest business in the save.
 */
#include "economy/notices/EventBus.h"

#include "backend/config/VoskConfigCache.h"
#include "economy/Progress.h"

namespace Velmora {
namespace {

/// A feature that opens with a business.
struct BusinessUnlock {
    int businessId;
    GsonObject::Property<bool> FeatureSwitcher::*flag;
    EventType event;
};

constexpr BusinessUnlock BusinessUnlocks[] = {
    {5, &FeatureSwitcher::IsQuestionUnlocked, EventType::QUESTION_CREATOR_UNLOCKED},
    {6, &FeatureSwitcher::IsInstantCashUnlocked, EventType::INSTANT_CASH_CREATOR_UNLOCKED},
    {6, &FeatureSwitcher::IsDiscountUnlocked, EventType::DISCOUNT_CREATOR_UNLOCKED},
    {6, &FeatureSwitcher::IsRocketCashUnlocked, EventType::ROCKET_CASH_CREATOR_UNLOCKED},
    {1, &FeatureSwitcher::IsUpgradeUnlocked, EventType::UPGRADE_UNLOCKED},
    {6, &FeatureSwitcher::IsDoubleCashUnlocked, EventType::DOUBLE_CASH_UNLOCKED},
    {8, &FeatureSwitcher::IsLeaderboardUnlocked, EventType::LEADERBOARD_UNLOCKED},
    {7, &FeatureSwitcher::IsClaimAngelUnlocked, EventType::CLAIM_UNLOCKED},
};

bool IsSwitchedOff(EventType event) {
    return event == EventType::QUESTION_CREATOR_UNLOCKED &&
           !VoskClient::VoskConfigCache::Instance().RemoteConfig().misc_config.enable_question;
}

void Unlock(GsonObject::Property<bool>& isUnlocked, EventType event) {
    // A switched-off feature returns before its flag is set, so it stays locked and a later call
    // can still open it.
    if (isUnlocked() || IsSwitchedOff(event)) return;
    // The flag is set before the event, because BaseCreator answers the event with a Refresh that
    // gives up while its offer is locked.
    isUnlocked = true;
    EventBus::Instance().OnNewEventUnlocked.Raise(event);
}

}  // namespace

void EventBus::OnBusinessUnlocked(int businessId) {
    for (const BusinessUnlock& unlock : BusinessUnlocks) {
        // Comparing with >= lets one call make up for missed ones: business 6 opens the rows for
        // 1, 5 and 6 and leaves those for 7 and 8.
        if (businessId >= unlock.businessId) Unlock(Player().FeatureSwitcher.*unlock.flag, unlock.event);
    }
}

void EventBus::Fix() {
    OnBusinessUnlocked(Progress().HighestUnlockedBusinessId());
}

void EventBus::OnClaim() {
    Unlock(Player().FeatureSwitcher.IsFreeBonusUnlocked, EventType::FREE_BONUS_UNLOCKED);
}

}  // namespace Velmora
