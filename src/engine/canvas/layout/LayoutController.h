#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {

/// Base of the components that size or place objects. While enabled, it arranges again when its object's size, the
/// set, order or sizes of the active children, or their wishes have changed. Moving a child changes none of these.
class LayoutController : public Component {
public:
    void MarkDirty() { _dirty = true; }
    /// Answers whether there was anything to do.
    bool Refresh();

protected:
    virtual void Arrange() = 0;
    /// The size that the arrangement depends on.
    virtual Vec2 WatchedSize() const { return Transform().Size(); }

private:
    void OnEnable() final;
    void OnDisable() final;
    bool HasChanged() const;
    void Remember();

    std::uint32_t _childrenVersion = 0;
    Vec2 _size{0, 0};
    bool _dirty = true;
};

}  // namespace Engine
