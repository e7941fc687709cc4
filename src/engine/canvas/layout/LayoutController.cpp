/*
 * Decides whether a controller must arrange again, and keeps it registered with LayoutSystem while
 * it is enabled.
 */
#include "engine/canvas/layout/LayoutController.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutSystem.h"

namespace Engine {

bool LayoutController::Refresh() {
    if (!_dirty && !HasChanged()) return false;
    // Cleared before Arrange, so that a mark made during it survives and causes another pass.
    _dirty = false;
    Arrange();
    // Taken after Arrange, so that a size the controller gave its own object does not count as a
    // change.
    Remember();
    return true;
}

void LayoutController::OnEnable() {
    LayoutSystem::Instance().Add(*this);
    Layout::MarkDirty(GetObject());
}

void LayoutController::OnDisable() {
    if (LayoutSystem* system = LayoutSystem::Existing()) system->Remove(*this);
}

bool LayoutController::HasChanged() const {
    return GetObject().ChildrenVersion() != _childrenVersion || WatchedSize() != _size;
}

void LayoutController::Remember() {
    _size = WatchedSize();
    _childrenVersion = GetObject().ChildrenVersion();
}

}  // namespace Engine
