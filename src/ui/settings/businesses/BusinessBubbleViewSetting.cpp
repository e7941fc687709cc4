/*
 * Names the fields of the bubble table and of its entries for Engine::Fields, and finds the entry
 * of one business by a linear search.
 */
#include "ui/settings/businesses/BusinessBubbleViewSetting.h"

#include <algorithm>

namespace Velmora {

void BusinessBubbleViewSetting::Describe(Engine::Fields& fields) {
    fields.Required("bubbles", bubbles);
}

void BusinessBubbleViewItemSetting::Describe(Engine::Fields& fields) {
    fields.Required("BubbleId", BubbleId);
    fields.Required("BubblePos", BubblePos);
    fields.Required("FaceLeft", FaceLeft);
}

const BusinessBubbleViewItemSetting* BusinessBubbleViewSetting::GetBusinessBubbleViewSettingById(int id) const {
    // If an id occurs twice, the first entry wins.
    const auto found = std::ranges::find(bubbles, id, &BusinessBubbleViewItemSetting::BubbleId);
    // The pointer leads into the vector, so a change to bubbles can leave it dangling.
    return found == bubbles.end() ? nullptr : &*found;
}

}  // namespace Velmora
