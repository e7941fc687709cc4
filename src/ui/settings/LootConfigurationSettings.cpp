/*
 * Names the fields that the data must supply for the scatter and the flight of loot.
 */
#include "ui/settings/LootConfigurationSettings.h"

namespace Velmora {

void LootConfigurationSettings::Describe(Engine::Fields& fields) {
    fields.Required("ExplosionDuration", ExplosionDuration);
    fields.Required("ExplosionMoveSpeed", ExplosionMoveSpeed);

    fields.Required("MoveSpeedCurve", MoveSpeedCurve);
}

}  // namespace Velmora
