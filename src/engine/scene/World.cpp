/*
 * Drives one run of the game. `Step` opens a frame, lets `RunGame` call the components' hooks,
 * then carries out the destruction queued meanwhile and tidies the call lists. Each listed
 * component knows its slot, so a dying one can leave a null without a search, and nothing on a
 * list moves while hooks run.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/assets/Templates.h"
#include "engine/core/Guarded.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    if (current) throw std::logic_error("there is a world already");
    current = this;
    Time::Reset();
    _root._inWorld = true;
    _root._activeInHierarchy = true;
    _persistent = &_root.CreateChild("Persistent");
}

// Scenes go first, then the singletons, then what hangs under `Persistent`. `current` is cleared
// last, so code that runs on the way down can still reach the world.
World::~World() {
    OnQuit.Raise();
    for (const auto& scene : _root.Children()) {
        if (scene.get() != _persistent) scene->Destroy();
    }
    DestroyDoomed();

    // What dies may still ask for a singleton, and so make one.
    Singletons::DestroyAll();
    while (_persistent->ChildCount() > 0) {
        _persistent->Children().back()->DestroyNow();
        Singletons::DestroyAll();
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("there is no world");
    return *current;
}

World* World::Existing() {
    return current;
}

void World::Step(double elapsedSeconds) {
    Time::BeginFrame(_covered ? 0 : elapsedSeconds);
    OnFrameBegin.Raise();
    if (!_covered) RunGame();
    DestroyDoomed();
    // After the destruction, so that the nulls it leaves go in the same frame.
    DropIdleComponents();
    OnFrameEnd.Raise();
}

void World::RunGame() {
    StartNewComponents();
    CallScheduled(_frameCalls, &Component::_wantsFrames, &Component::OnFrame);
    RoutineRunner::ResumeAll();
    OnAnimate.Raise();
    // What was enabled since the first call gets its `OnStart` here, and so can have `OnLateFrame`
    // in this same frame. Its first `OnFrame` waits for the next.
    StartNewComponents();
    CallScheduled(_lateCalls, &Component::_wantsLateFrames, &Component::OnLateFrame);
}

void World::SetPaused(bool paused) {
    SetPauseReason(_inBackground, paused);
}

void World::SetCovered(bool covered) {
    SetPauseReason(_covered, covered);
}

void World::SetPauseReason(bool& reason, bool applies) {
    // Handlers hear only of a change in the whole. If the app goes to the background while
    // covered, nothing is sent, and the end of one reason is not reported while the other holds.
    const bool wasPaused = IsPaused();
    reason = applies;
    const bool paused = IsPaused();
    if (paused == wasPaused) return;
    for (Component* component : _root.GetComponentsInChildren<Component>()) {
        if (component->_running) Guarded("A pause handler", [&] { component->OnAppPause(paused); });
    }
}

Object& World::LoadScene(const std::string& name) {
    return _root.Adopt(Templates::Instance().BuildScene(name));
}

void World::UnloadScene(std::string_view name) {
    if (Object* scene = _root.Find(name)) scene->Destroy();
}

bool World::IsSceneLoaded(std::string_view name) const {
    return _root.Find(name) != nullptr;
}

Object* World::Find(std::string_view path) const {
    for (const auto& scene : _root.Children()) {
        if (path.empty() || scene->IsBeingDestroyed()) continue;
        if (Object* found = scene->Find(path)) return found;
    }
    return nullptr;
}

void World::List(Component& component) {
    if (!component._running) return;
    const auto append = [&component](std::vector<Component*>& calls, std::uint32_t& slot) {
        // One that stopped and runs again before the lists are compacted still has its slot, so it
        // keeps its place and is not added twice.
        if (slot != Component::NotListed) return;
        slot = static_cast<std::uint32_t>(calls.size());
        calls.push_back(&component);
    };
    if (component._wantsFrames) append(_frameCalls, component._frameSlot);
    if (component._wantsLateFrames) append(_lateCalls, component._lateSlot);
}

void World::Unlist(Component& component) {
    const auto remove = [this](std::vector<Component*>& calls, std::uint32_t& slot) {
        if (slot == Component::NotListed) return;
        // Erasing would shift the later entries away from their stored slots, and under a walk
        // that is going on.
        calls[std::exchange(slot, Component::NotListed)] = nullptr;
        _mayIdle = true;
    };
    remove(_frameCalls, component._frameSlot);
    remove(_lateCalls, component._lateSlot);
}

/// Keeps, in order, the components that still run and want the hook.
void World::Compact(std::vector<Component*>& calls, bool Component::*wanted, std::uint32_t Component::*slot) {
    // `kept` never passes the reading position, so moving in place loses nothing. From A, null, B,
    // C with B stopped, A keeps slot 0, C gets 1, B becomes `NotListed` and the size is 2.
    std::size_t kept = 0;
    for (Component* component : calls) {
        if (!component) continue;
        if (component->_running && component->*wanted) {
            component->*slot = static_cast<std::uint32_t>(kept);
            calls[kept++] = component;
        } else {
            component->*slot = Component::NotListed;
        }
    }
    calls.resize(kept);
}

// The walks go by index, because a component may enable others.

void World::StartNewComponents() {
    if (_starting.empty()) return;
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        if (!component || !component->_running || component->_stage != Component::Stage::Created) continue;
        // Set ahead of the call, so a second entry for the same component, even one added during
        // its `OnStart`, is skipped by the test above.
        component->_stage = Component::Stage::Started;
        component->Call(&Component::OnStart);
    }
    _starting.clear();
}

void World::CallScheduled(std::vector<Component*>& calls, bool Component::*wanted, void (Component::*hook)()) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Component* component = calls[i];
        if (!component || !component->_running || component->_stage != Component::Stage::Started) continue;
        if (!(component->*wanted)) continue;
        component->Call(hook);
        // The default hooks ask for no more calls.
        const Component* after = calls[i];
        // The entry was read again because the hook may have destroyed the component; `Unlist`
        // then left a null, and `component` must not be touched.
        if (!after || !(after->*wanted)) _mayIdle = true;
    }
}

void World::DropIdleComponents() {
    if (!std::exchange(_mayIdle, false)) return;
    Compact(_frameCalls, &Component::_wantsFrames, &Component::_frameSlot);
    Compact(_lateCalls, &Component::_wantsLateFrames, &Component::_lateSlot);
}

void World::DestroyDoomed() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        // Each queue is taken whole before its walk, so destructors can queue more without
        // disturbing it. The outer loop repeats until both are empty.
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) component->GetObject().DestroyComponentNow(*component);
        }
        for (const Handle<Object>& object : std::exchange(_doomedObjects, {})) {
            if (object) object->DestroyNow();
        }
    }
}

}  // namespace Engine
