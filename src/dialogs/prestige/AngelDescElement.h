#pragma once

#include "economy/prestige/Angel.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velmora {

enum class AngelDescDisplayState { Current = 0, Increment = 1 };

/// A panel of the prestige dialog: the officers that the player owns, or those that a claim would add.
class AngelDescElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(const Angel& angel, const Angel::AngelClaimInfo& angelClaimInfo, AngelDescDisplayState displayState);
    /// Cheap while the amount stays the same.
    void UpdateIncrementDesc(const Angel::AngelClaimInfo& angelClaimInfo);
    /// After a claim: the owned officers are now described by their whole factor.
    void RefreshDesc(const Angel::AngelClaimInfo& angelClaimInfo);

private:
    void ShowOfficers(const BigNumber& amount);

    Engine::Handle<Engine::Text> _title;
    Engine::Handle<Engine::Text> _angelNumberTMP;
    Engine::Handle<Engine::Text> _angelDescTMP;

    const Angel* _angel = nullptr;
    AngelDescDisplayState _state = AngelDescDisplayState::Current;
    BigNumber _cachedBigNumber;
};

}  // namespace Velmora
