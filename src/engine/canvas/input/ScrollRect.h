#pragma once

#include "engine/canvas/HitArea.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/core/Event.h"

namespace Engine {

/// Moves its content within a viewport by drag and wheel, coasting after a flick and springing back from beyond the
/// ends. Its whole rectangle takes the pointer. Clipping is left to a `RectMask` on the viewport.
class ScrollRect : public HitArea, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    Object& Content() const { return *_content; }
    /// The content's parent.
    Object& Viewport() const { return *_content->Parent(); }

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right one. Setting it stops any movement.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    void StopMovement();

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

    /// Raised late in each frame in which the content moved or changed its size, with the normalised position.
    Event<Vec2> OnValueChanged;

private:
    /// The anchored positions of the content at the normalised positions 1 (`min`) and 0 (`max`).
    struct Range {
        Vec2 min;
        Vec2 max;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    Range Limits() const;
    Vec2 Position() const;
    void MoveTo(Vec2 position);
    Vec2 InViewport(Vec2 worldPosition) const;
    void FollowWheel(float seconds);
    void Coast(float seconds);

    Handle<Object> _content;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;

    bool _dragging = false;
    bool _jumped = false;
    Vec2 _grip{0, 0};  ///< From the pointer to the content's position, while dragging.
    Vec2 _velocity{0, 0};
    Vec2 _wheelDistance{0, 0};  ///< Still to be covered.
    Vec2 _lastPosition{0, 0};
    Vec2 _lastSize{0, 0};
};

}  // namespace Engine
