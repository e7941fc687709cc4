/*
 * Declares one record of sprites, and a few colours, that are picked at run time by state, such as
 * normal against gild or affordable against not. Describe names the members for Engine::Fields,
 * and one method chooses a background by the running bonus.
 */
#pragma once

#include "engine/canvas/sprites/Sprite.h"
#include "foundation/records/OfferRecords.h"

namespace Velmora {

/// Sprites that code chooses between.
struct CommonSpriteSetting {
    // The timed bonuses.
    Engine::Sprite DoubleCashMainImage;
    Engine::Sprite SpeedUpMainImage;
    Engine::Sprite DoubleCashIcon;
    Engine::Sprite SpeedUpIcon;
    // A colour and not a sprite, like the one for the speed-up below.
    Engine::Color DoubleCashProgressFillColor;
    Engine::Color SpeedUpProgressFillColor;

    // The video offers.
    Engine::Sprite DiscountIconBig;
    Engine::Sprite InstantCashIconBig;
    Engine::Sprite RocketCashIconBig;
    Engine::Sprite FreebonusGoldCoinsBig;
    Engine::Sprite FreebonusDiamondBig;
    Engine::Sprite FreebonusCashExpressBig;

    // The settings dialog.
    Engine::Sprite MusicSoundOnSprite;
    Engine::Sprite MusicSoundOffSprite;

    // A business row's buttons.
    Engine::Sprite NormalExpandBackground;
    Engine::Sprite DiscountExpandBackground;
    // The gild look has separate backgrounds for the normal, the can't-afford and the locked
    // state.
    Engine::Sprite GildExpandBackground;
    Engine::Sprite GildCantAffordExpandBackground;
    Engine::Sprite GildLockedBackground;
    Engine::Sprite BusinessCantAffordBackground;
    Engine::Sprite BusinessCantAffordExpandBackground;
    Engine::Sprite ExpandCountHeadNormal;
    Engine::Sprite ExpandCountHeadGild;

    // A business row's bars.
    Engine::Sprite NormalProductionBackground;
    Engine::Sprite GildProductionBackground;
    Engine::Sprite customerCountBg_Normal;
    Engine::Sprite customerCountBg_Gild;
    Engine::Sprite customerCountFill_Normal;
    Engine::Sprite customerCountFill_Gild;

    // Answers only with the discount or the normal background, never with a gild or can't-afford
    // one.
    Engine::Sprite GetExpandBackgroundByTimebonusType(TimedBonusType bonusType) const;

    // A new member has to be added there as well, or Engine::Fields never hears of it.
    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
