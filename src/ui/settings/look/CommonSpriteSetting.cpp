/*
 * Names the shared sprites and colours for Engine::Fields and makes one choice between them, the
 * background of the expand button during a timed bonus. The other sprites are plain members, so
 * the code that needs one picks the member itself.
 */
#include "ui/settings/look/CommonSpriteSetting.h"

namespace Velmora {

// Each field is named by a string that is separate from the member. Renaming a member alone leaves
// the field's name as it was, and the case counts too: customerCountBg_Normal starts with a small
// letter, unlike most of its neighbours.
void CommonSpriteSetting::Describe(Engine::Fields& fields) {
    fields.Required("DoubleCashMainImage", DoubleCashMainImage);
    fields.Required("SpeedUpMainImage", SpeedUpMainImage);
    fields.Required("DoubleCashIcon", DoubleCashIcon);
    fields.Required("SpeedUpIcon", SpeedUpIcon);
    // These two are colours among sprites, as the bonuses differ in the tint of their progress
    // fill.
    fields.Required("DoubleCashProgressFillColor", DoubleCashProgressFillColor);
    fields.Required("SpeedUpProgressFillColor", SpeedUpProgressFillColor);

    fields.Required("DiscountIconBig", DiscountIconBig);
    fields.Required("InstantCashIconBig", InstantCashIconBig);
    fields.Required("RocketCashIconBig", RocketCashIconBig);
    fields.Required("FreebonusGoldCoinsBig", FreebonusGoldCoinsBig);
    fields.Required("FreebonusDiamondBig", FreebonusDiamondBig);
    fields.Required("FreebonusCashExpressBig", FreebonusCashExpressBig);

    fields.Required("MusicSoundOnSprite", MusicSoundOnSprite);
    fields.Required("MusicSoundOffSprite", MusicSoundOffSprite);

    fields.Required("NormalExpandBackground", NormalExpandBackground);
    fields.Required("DiscountExpandBackground", DiscountExpandBackground);
    fields.Required("GildExpandBackground", GildExpandBackground);
    fields.Required("GildCantAffordExpandBackground", GildCantAffordExpandBackground);
    fields.Required("GildLockedBackground", GildLockedBackground);
    fields.Required("BusinessCantAffordBackground", BusinessCantAffordBackground);
    fields.Required("BusinessCantAffordExpandBackground", BusinessCantAffordExpandBackground);
    fields.Required("ExpandCountHeadNormal", ExpandCountHeadNormal);
    fields.Required("ExpandCountHeadGild", ExpandCountHeadGild);

    fields.Required("NormalProductionBackground", NormalProductionBackground);
    fields.Required("GildProductionBackground", GildProductionBackground);
    fields.Required("customerCountBg_Normal", customerCountBg_Normal);
    fields.Required("customerCountBg_Gild", customerCountBg_Gild);
    fields.Required("customerCountFill_Normal", customerCountFill_Normal);
    fields.Required("customerCountFill_Gild", customerCountFill_Gild);
}

Engine::Sprite CommonSpriteSetting::GetExpandBackgroundByTimebonusType(TimedBonusType bonusType) const {
    // Discount alone has a background of its own. Any other type, also one added to the enum
    // later, gets the normal one. The gild and can't-afford backgrounds are not considered here,
    // so a caller has to rule those cases out first.
    return bonusType == TimedBonusType::Discount ? DiscountExpandBackground : NormalExpandBackground;
}

}  // namespace Velmora
