/*
 * Takes a component through its stages and calls its hooks. Flags and stages may change in several
 * places, but `Sync` alone decides whether the component runs, and calls the enable or disable
 * hook only when that answer changes. The world's lists are kept up to date along the way.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/core/TypeName.h"
#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace Engine {

Component::~Component() {
    if (World* world = World::Existing()) world->Unlist(*this);
}

void Component::Describe(Fields& fields) {
    fields.Optional("enabled", _enabled);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled != enabled && _object) _object->NoteDrawnChange();
    _enabled = enabled;
    Sync();
}

void Component::NoteDrawnChange() const {
    if (_object) _object->NoteDrawnChange();
}

void Component::DestroyComponent() {
    World::Current()._doomedComponents.emplace_back(this);
}

void Component::Create() {
    if (_stage != Stage::Dormant) return;
    // Set before the hook, so that a nested call returns early and `OnCreate` is not called twice.
    _stage = Stage::Created;
    Call(&Component::OnCreate);
}

/// Brings `_running` in line with the flags, and tells the component when that changes it.
void Component::Sync() {
    const bool awake = _stage == Stage::Created || _stage == Stage::Started;
    // The order matters: `_object` is only followed once the component is awake.
    const bool running = awake && _enabled && _object->ActiveInHierarchy();
    if (running == _running) return;
    // Stored before the hook runs, so a hook that changes `_enabled` and comes back here compares
    // with the new state.
    _running = running;
    if (running) {
        World& world = World::Current();
        world.List(*this);
        // Only while it has not started yet; a component that is enabled again later is not queued
        // for a second start.
        if (_stage == Stage::Created) world._starting.emplace_back(this);
    } else if (World* world = World::Existing()) {
        world->_mayIdle = true;
    }
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::SetWantsFrames(bool wants) {
    if (std::exchange(_wantsFrames, wants) != wants) Rescheduled(wants);
}

void Component::SetWantsLateFrames(bool wants) {
    if (std::exchange(_wantsLateFrames, wants) != wants) Rescheduled(wants);
}

void Component::Rescheduled(bool wants) {
    World* world = World::Existing();
    if (!world) return;
    if (wants) {
        world->List(*this);
    } else {
        world->_mayIdle = true;
    }
}

void Component::Retire() {
    // Once retired it no longer counts as awake, so `Sync` disables a running component before
    // `OnDestroy`. A dormant one never had `OnCreate` and gets neither hook.
    const Stage before = std::exchange(_stage, Stage::Retired);
    if (before == Stage::Dormant || before == Stage::Retired) return;
    Sync();
    Call(&Component::OnDestroy);
}

void Component::End() {
    StopAllRoutines();
    EndLife();
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        // A failing hook is logged and goes no further, so `Retire` still reaches `OnDestroy`
        // after a failed `OnDisable`.
        LogFailure(TypeName(typeid(*this)) + " on " + _object->Path());
    }
}

}  // namespace Engine
