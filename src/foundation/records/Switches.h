/*
 * Declares the player's audio preferences and the flags that open features, both as records that
 * go into the save.
 */
#pragma once

#include "engine/core/Event.h"
#include "foundation/records/OfferRecords.h"
#include "foundation/save/GsonObject.h"

namespace Velmora {

/// The player's sound and music switches.
class SettingSwicher : public GsonObject {
public:
    // Public and without an event in this class, unlike the music switch.
    Property<bool> SoundOn{true};

    bool MusicOn() const { return _musicOn(); }
    void SetMusicOn(bool on);
    /// Raised by every SetMusicOn, whether or not the value changed.
    Engine::Event<bool> OnMusicChanged;

    void Describe(Engine::Fields& fields);

private:
    // Private so that code outside has to go through SetMusicOn, which raises the event.
    Property<bool> _musicOn{true};
};

/// Which features the player has unlocked.
struct FeatureSwitcher : GsonObject {
    Property<bool> IsFreeBonusUnlocked;
    Property<bool> IsInstantCashUnlocked;
    Property<bool> IsDiscountUnlocked;
    Property<bool> IsRocketCashUnlocked;
    Property<bool> IsQuestionUnlocked;
    Property<bool> IsTimeLimitedEventUnlocked;
    Property<bool> IsClaimAngelUnlocked;
    // Given true as its starting value, unlike the other flags here.
    Property<bool> IsMultipleBuyUnlocked{true};
    Property<bool> IsHudMenuUnlocked;
    Property<bool> IsUpgradeUnlocked;
    Property<bool> IsDoubleCashUnlocked;
    Property<bool> IsGildUnlocked;
    Property<bool> IsLeaderboardUnlocked;
    Property<bool> IsCashExpressUnlocked;
    Property<bool> IsSpeedUpUnlocked;

    // Tests only the flag, not the offer's schedule or daily count.
    bool IsCreatorUnlocked(CreatorType creatorType) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
