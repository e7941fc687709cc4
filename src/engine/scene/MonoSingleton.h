#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace Engine {

/// The part of `MonoSingleton` that does not depend on its class.
class MonoSingletonBase : public Component {
protected:
    /// Gives the component's object its place in the order in which singletons are destroyed.
    static void RegisterForShutdown(Component& instance);
    /// The persistent object of that name, made if need be.
    static Object& HomeFor(const std::string& name);
};

/// Gives a component class one instance: the one in a loaded scene, or else one on a persistent object named after the
/// class, made on first use. Main thread only.
template <class T>
class MonoSingleton : public MonoSingletonBase {
public:
    static T& Instance() {
        if (T* instance = Existing()) return *instance;
        T* found = World::Current().FindComponent<T>(Search::IncludeInactive);
        T& instance = found ? *found : HomeFor(TypeName(typeid(T))).template AddComponent<T>();
        Known() = instance;
        RegisterForShutdown(instance);
        return instance;
    }

    /// The instance if `Instance` has given one and it still lives. Destructors use this, so that shutdown revives
    /// nothing.
    static T* Existing() { return Known().Get(); }

private:
    static Handle<T>& Known() {
        static Handle<T> instance;
        return instance;
    }
};

}  // namespace Engine
