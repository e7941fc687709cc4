#include "engine/canvas/layout/LayoutController.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutSystem.h"

namespace Engine {

bool LayoutController::Refresh() {
    if (!_dirty && !HasChanged()) return false;
    _dirty = false;
    Arrange();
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
    size_t count = 0;
    for (const auto& child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        if (count == _children.size()) return true;
        const Child& known = _children[count++];
        if (known.object != child.get() || known.sizeDelta != child->Transform().SizeDelta()) return true;
    }
    return count != _children.size() || WatchedSize() != _size;
}

void LayoutController::Remember() {
    _size = WatchedSize();
    _children.clear();
    for (const auto& child : GetObject().Children()) {
        if (child->ActiveSelf()) _children.push_back({child.get(), child->Transform().SizeDelta()});
    }
}

}  // namespace Engine
