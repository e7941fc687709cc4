#pragma once

#include "engine/scene/World.h"

namespace Velmora {

/// A view of the HUD that a dialog may copy into itself, to show it above the backdrop.
class CloneableView : public Engine::Component {
public:
    struct Pair {
        Engine::Handle<CloneableView> origin;
        Engine::Handle<CloneableView> clone;
    };

    /// Copies the first `T` of the scene below `target`, to the same place on screen. The pair is empty when no `T` is
    /// shown.
    template <std::derived_from<CloneableView> T>
    static Pair Clone(Engine::Object& target) {
        CloneableView* origin = Engine::World::Current().FindComponent<T>();
        if (!origin) return {};
        origin->OnCloneCreate_Origin();
        Engine::Object& copy = target.Instantiate(origin->GetObject(), Engine::Keeping::WorldPlacement);
        CloneableView& clone = copy.RequireComponent<T>();
        clone.OnCloneCreate_Clone();
        return {origin, clone};
    }

    /// Gives the copy up; its object goes with its parent. An origin that is being destroyed is not told.
    static void DestroyClone(const Pair& pair) {
        if (pair.clone) pair.clone->OnCloneDestroy_Clone();
        if (pair.origin && !pair.origin->GetObject().IsBeingDestroyed()) pair.origin->OnCloneDestroy_Origin();
    }

protected:
    virtual void OnCloneCreate_Origin() {}
    virtual void OnCloneDestroy_Origin() {}
    virtual void OnCloneCreate_Clone() {}
    virtual void OnCloneDestroy_Clone() {}
};

}  // namespace Velmora
