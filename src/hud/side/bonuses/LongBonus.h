#pragma once

#include <functional>
#include <string_view>

#include "dialogs/bonus/UIBonusClaimDialog.h"

namespace Velmora {

/// What the views of double cash and of speed-up differ in, and the way from each to its video.
struct LongBonus {
    using Action = std::function<void()>;

    static const LongBonus DoubleCash;
    static const LongBonus SpeedUp;

    TimedBonusType type;
    std::string_view idleStateName;
    std::string_view watchEvent;
    void (UIBonusClaimDialog::*setupDialog)(Action claimAction);
    void (*addByVideo)(Action onSuccess);

    BaseTimedBonus& Model() const;
    /// `onSuccess` follows each video that extends the bonus, perhaps after its caller is gone.
    void OpenClaimDialog(const Action& onSuccess) const;
};

}  // namespace Velmora
