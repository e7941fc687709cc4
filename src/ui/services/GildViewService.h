#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace Velmora {

/// Whether the play screen is in gild mode, in which each row offers to gild its business.
class GildViewService : public Engine::Singleton<GildViewService> {
public:
    /// Raised only by a change.
    Engine::Event<bool> OnGildStateChange;

    bool GildStateOn() const { return _gildStateOn; }
    void SetGildStateOn(bool on);

    /// Whether some business can be paid for, or none is left to gild.
    bool CanEnterGildState() const;
    /// The first business that can be gilded now, or 0.
    int LowestGildBusinessId() const;

private:
    bool _gildStateOn = false;
};

}  // namespace Velmora
