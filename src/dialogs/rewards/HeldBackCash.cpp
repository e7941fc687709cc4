/*
 * Adds up cash that the counter leaves out for now, and later releases it with a flight.
 */
#include "dialogs/rewards/HeldBackCash.h"

#include "ui/audio/AudioService.h"
#include "ui/loot/CurrencyOffsetService.h"
#include "ui/loot/LootUtils.h"
#include "ui/settings/UIConfigService.h"
#include "ui/settings/sound/AudioSetting.h"

namespace Velmora {

void HeldBackCash::Add(const BigNumber& amount) {
    _amount.Add(amount);
    // The id goes back in on each call, so that later amounts share the one group that FlyFrom
    // releases.
    _offsetGroupId = CurrencyOffsetService::Instance().AddCurrencyOffset(Currency::Cash, amount, _offsetGroupId);
}

void HeldBackCash::FlyFrom(Engine::Vec2 position) const {
    AudioService::Instance().PlayOneShot(ViewSettings().GetAudioSetting().AchieveClip);
    const auto release = [groupId = _offsetGroupId] { CurrencyOffsetService::Instance().ClearCurrencyOffset(groupId); };
    // Add has already set the offset, and a second one would hold the cash back twice.
    LootUtils::PlayCashLootAnimation(_amount, position, {}, release, /*addCurrencyOffset=*/false);
}

}  // namespace Velmora
