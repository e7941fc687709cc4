#include "foundation/records/RewardItem.h"

#include "foundation/save/SaveCodecs.h"

namespace Velmora {

void RewardItem::Describe(Engine::Fields& fields) {
    fields.Optional("PropType", PropType);
    fields.Optional("RewardId", RewardId);
    fields.Optional("RewardAmount", RewardAmount);
}

}  // namespace Velmora
