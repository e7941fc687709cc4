/*
 * Ties a singleton component to an object under the persistent one, and its end to the shutdown
 * list.
 */
#include "engine/scene/MonoSingleton.h"

#include "engine/core/Singleton.h"

namespace Engine {

void MonoSingletonBase::RegisterForShutdown(Component& instance) {
    Singletons::Register([object = Handle<Object>(instance.GetObject())] {
        if (!object) return;
        object->Destroy();
        // `Destroy` only queues the object; this call is what carries it out here.
        World::Current().DestroyDoomed();
    });
}

Object& MonoSingletonBase::HomeFor(const std::string& name) {
    Object& persistent = World::Current().Persistent();
    Object* home = persistent.Find(name);
    return home ? *home : persistent.CreateChild(name);
}

}  // namespace Engine
