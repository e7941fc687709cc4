/*
 * Ties each audio clip to the name it is stored under. The first group must be present in the
 * asset. The second may be left out, and such a clip then stays silent.
 */
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {

void AudioSetting::Describe(Engine::Fields& fields) {
    fields.Required("mainBGM", mainBGM);
    fields.Required("ButtonClip", ButtonClip);
    fields.Required("AchieveClip", AchieveClip);
    fields.Required("GetMoney", GetMoney);
    fields.Required("GetGold", GetGold);
    fields.Required("CashLootSpawn", CashLootSpawn);
    fields.Required("CashLootCollect", CashLootCollect);

    // From here on a missing name is allowed.
    fields.Optional("MoneyClip", MoneyClip);
    fields.Optional("ShopClip", ShopClip);
    fields.Optional("ClaimSuccess", ClaimSuccess);
    fields.Optional("Spin", Spin);
    fields.Optional("SpinEnd", SpinEnd);
    fields.Optional("Unlock", Unlock);
    fields.Optional("DogAppear", DogAppear);
    fields.Optional("DogClaim", DogClaim);
}

}  // namespace Velmora
