#pragma once

#include "engine/media/AudioClip.h"

namespace Velmora {

/// The music and the sounds, for AudioService.
struct AudioSetting {
    Engine::AudioClip mainBGM;
    Engine::AudioClip ButtonClip;
    Engine::AudioClip AchieveClip;
    Engine::AudioClip GetMoney;
    Engine::AudioClip GetGold;
    Engine::AudioClip CashLootSpawn;
    Engine::AudioClip CashLootCollect;

    // Silent unless the asset names a sound.
    Engine::AudioClip MoneyClip;
    Engine::AudioClip ShopClip;
    Engine::AudioClip ClaimSuccess;
    Engine::AudioClip Spin;
    Engine::AudioClip SpinEnd;
    Engine::AudioClip Unlock;
    Engine::AudioClip DogAppear;
    Engine::AudioClip DogClaim;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
