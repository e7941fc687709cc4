#include "foundation/records/RewardItem.h"

#include "foundation/save/SaveCodecs.h"

namespace Velmora {

void RewardItem::Describe(Engine::Fields& fields) {
    fields.Optional("PropType", PropType);
    fields.Optional("RewardId", RewardId);
    fields.Optional("RewardAmount", RewardAmount);

    // An amount that does not fit its kind could never be granted, so the reward counts as not yet drawn.
    const bool fits = IsEmptyReward() || IsCashReward() == std::holds_alternative<BigNumber>(*RewardAmount);
    if (fields.Reading() && !fits) *this = RewardItem();
}

}  // namespace Velmora
