/*
 * Names the prefabs for Engine::Fields; the copies are made elsewhere.
 */
#include "ui/settings/look/PrefabSetting.h"

namespace Velmora {

void PrefabSetting::Describe(Engine::Fields& fields) {
    // The one list among single prefabs. Its entries carry no key here, so only their position
    // tells them apart and reordering them matters.
    fields.Required("SideButtonsPrefabs", SideButtonsPrefabs);

    fields.Required("DropMoney", DropMoney);
    fields.Required("ContinueDropMoneyPrefab", ContinueDropMoneyPrefab);
    fields.Required("GildEffectPrefab", GildEffectPrefab);
    fields.Required("StarEffectPrefab", StarEffectPrefab);

    fields.Required("BreakpointEffectPrefab", BreakpointEffectPrefab);

    fields.Required("PurchaseContentPrefab", PurchaseContentPrefab);

    fields.Required("AngelNotifiContentPrefab", AngelNotifiContentPrefab);

    fields.Required("NotEnoughContentPrefab", NotEnoughContentPrefab);
}

}  // namespace Velmora
