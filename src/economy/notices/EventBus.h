#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace Velmora {

enum class EventType {
    FREE_BONUS_UNLOCKED = 1,
    TIME_LIMITED_EVENT_UNLOCKED = 2,
    INSTANT_CASH_CREATOR_UNLOCKED = 3,
    ROCKET_CASH_CREATOR_UNLOCKED = 4,
    DISCOUNT_CREATOR_UNLOCKED = 5,
    QUESTION_CREATOR_UNLOCKED = 6,
    HUD_MENU_UNLOCKED = 7,
    DOUBLE_CASH_UNLOCKED = 8,
    UPGRADE_UNLOCKED = 9,
    LEADERBOARD_UNLOCKED = 10,
    GILD_UNLOCKED = 11,
    CLAIM_UNLOCKED = 12,
    CASH_EXPRESS = 13,
};

/// Unlocks features as the player progresses, and announces each one once.
class EventBus : public Engine::Singleton<EventBus> {
public:
    /// The feature's flag in FeatureSwitcher is already set.
    Engine::Event<EventType> OnNewEventUnlocked;

    void OnBusinessUnlocked(int businessId);
    /// Unlocks whatever the highest business ever built has earned and the save still lacks.
    void Fix();
    void OnClaim();
    // These two only announce: their callers set the flags.
    void UnlockCashExpress() { OnNewEventUnlocked.Raise(EventType::CASH_EXPRESS); }
    void UnlockGild() { OnNewEventUnlocked.Raise(EventType::GILD_UNLOCKED); }
};

}  // namespace Velmora
