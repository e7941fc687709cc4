#pragma once

#include "engine/core/Geometry.h"
#include "foundation/numbers/BigNumber.h"
#include "ui/loot/OffsetStore.h"

namespace Velmora {

/// Cash that is granted, but that the counter leaves out for as long as a dialog presents it.
class HeldBackCash {
public:
    const BigNumber& Amount() const { return _amount; }

    void Add(const BigNumber& amount);
    /// Sends it to the counter with a fanfare, from a point of the world. The flight may outlast this object.
    void FlyFrom(Engine::Vec2 position) const;

private:
    BigNumber _amount;
    int _offsetGroupId = NoOffsetGroup;
};

}  // namespace Velmora
