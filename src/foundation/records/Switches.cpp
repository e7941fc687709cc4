/*
 * Stores the audio switches and the feature flags: setting the music switch raises an event, while
 * the feature flags are plain values that IsCreatorUnlocked looks up by kind of offer.
 */
#include "foundation/records/Switches.h"

#include "foundation/save/SaveCodecs.h"

namespace Velmora {

void SettingSwicher::SetMusicOn(bool on) {
    // Stored before the event, so a listener that asks MusicOn gets the same value that it was
    // handed.
    _musicOn = on;
    OnMusicChanged.Raise(on);
}

void SettingSwicher::Describe(Engine::Fields& fields) {
    fields.Optional("SoundOn", SoundOn);
    // Hands over the field itself, so filling it from a save bypasses SetMusicOn and raises no
    // OnMusicChanged.
    fields.Optional("MusicOn", _musicOn);
}

bool FeatureSwitcher::IsCreatorUnlocked(CreatorType creatorType) const {
    switch (creatorType) {
        case CreatorType::InstantCash:
            return IsInstantCashUnlocked();
        case CreatorType::RocketCash:
            return IsRocketCashUnlocked();
        case CreatorType::Discount:
            return IsDiscountUnlocked();
        case CreatorType::Question:
            return IsQuestionUnlocked();
        case CreatorType::FreeBonus:
            return IsFreeBonusUnlocked();
    }
    // Reached only by a number outside the enum, such as 5, which counts as locked.
    return false;
}

void FeatureSwitcher::Describe(Engine::Fields& fields) {
    fields.Optional("IsFreeBonusUnlocked", IsFreeBonusUnlocked);
    fields.Optional("IsInstantCashUnlocked", IsInstantCashUnlocked);
    fields.Optional("IsDiscountUnlocked", IsDiscountUnlocked);
    fields.Optional("IsRocketCashUnlocked", IsRocketCashUnlocked);
    fields.Optional("IsQuestionUnlocked", IsQuestionUnlocked);
    fields.Optional("IsTimeLimitedEventUnlocked", IsTimeLimitedEventUnlocked);
    fields.Optional("IsClaimAngelUnlocked", IsClaimAngelUnlocked);
    fields.Optional("IsMultipleBuyUnlocked", IsMultipleBuyUnlocked);
    fields.Optional("IsHudMenuUnlocked", IsHudMenuUnlocked);
    fields.Optional("IsUpgradeUnlocked", IsUpgradeUnlocked);
    fields.Optional("IsDoubleCashUnlocked", IsDoubleCashUnlocked);
    fields.Optional("IsGildUnlocked", IsGildUnlocked);
    fields.Optional("IsLeaderboardUnlocked", IsLeaderboardUnlocked);
    fields.Optional("IsCashExpressUnlocked", IsCashExpressUnlocked);
    fields.Optional("IsSpeedUpUnlocked", IsSpeedUpUnlocked);
}

}  // namespace Velmora
