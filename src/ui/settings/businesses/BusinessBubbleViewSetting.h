#pragma once

#include <vector>

#include "engine/fields/Fields.h"

namespace Velmora {

struct BusinessBubbleViewItemSetting {
    int BubbleId = 0;              ///< The id of its business.
    Engine::Vec2 BubblePos{0, 0};  ///< From the centre of the row.
    bool FaceLeft = true;

    void Describe(Engine::Fields& fields);
};

/// Where the cash bubble of each business floats.
struct BusinessBubbleViewSetting {
    std::vector<BusinessBubbleViewItemSetting> bubbles;

    /// Null for a business without one.
    const BusinessBubbleViewItemSetting* GetBusinessBubbleViewSettingById(int id) const;

    void Describe(Engine::Fields& fields);
};

}  // namespace Velmora
