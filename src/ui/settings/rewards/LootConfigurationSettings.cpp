/*
 * Names the loot settings for Engine::Fields and sets how long a flight takes by its distance, in
 * three steps.
 */
#include "ui/settings/rewards/LootConfigurationSettings.h"

namespace Velmora {

void LootConfigurationSettings::Describe(Engine::Fields& fields) {
    // The two optional fields have defaults in the header, 0.2 and 1. Their names start with a
    // small letter, unlike the members.
    fields.Optional("explosionDuration", ExplosionDuration);
    fields.Optional("explosionMoveSpeed", ExplosionMoveSpeed);
    fields.Required("moveSpeedCurve", MoveSpeedCurve);
    fields.Required("cashType", CashType);
    fields.Required("coinType", CoinType);
    fields.Required("goldTicketType", GoldTicketType);
    fields.Required("cashExpressType", CashExpressType);
    fields.Required("numCashType", NumCashType);
    fields.Required("lootItemPrefab", LootItemPrefab);
    fields.Required("numCashLootItemPrefab", NumCashLootItemPrefab);
}

float LootConfigurationSettings::GetMoveTime(float moveDis) {
    constexpr float NearDistance = 99.55F;
    constexpr float FarDistance = 99.7F;
    // Both limits are exclusive: 50 takes 0.6 seconds, 99.6 takes 0.75, and 99.7 or more takes
    // 0.8.
    if (moveDis < NearDistance) return 0.6F;
    return moveDis < FarDistance ? 0.75F : 0.8F;
}

}  // namespace Velmora
