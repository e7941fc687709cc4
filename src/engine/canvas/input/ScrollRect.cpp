/*
 * Moves a content object within its parent by changing its anchored position. Drags place the
 * content at once, while the wheel only adds to a distance that OnLateFrame then covers step by
 * step. During a drag OnLateFrame also measures the speed, which Coast uses up after the release.
 * Limits gives the range of positions for the present sizes and is asked anew for each movement.
 * All movement ends in MoveTo, which ignores an axis that is switched off.
 */
#include "engine/canvas/input/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"

namespace Engine {
namespace {

const Registered<ScrollRect> registered;

/// The share of its speed that coasting content keeps over one second.
constexpr float SpeedKeptEachSecond = 0.135F;
/// How fast content springs back from beyond an end, a second.
constexpr float SpringRate = 20;
/// The share of a small pull beyond an end that the content follows.
constexpr float RubberGive = 0.55F;
/// How fast the measured speed follows the pointer, a second.
constexpr float SpeedFollowRate = 20;
constexpr float WheelRate = 18;
constexpr float DistanceOfANotch = 200;
constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.25F;

/// However far the pull, the content goes less than `viewSize` beyond its end.
float Rubber(float pull, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly with the pull: in a view of 100, a pull of 100 gives 100 * (1 - 1 /
    // 1.55), about 35.5. The sign is that of the pull.
    return std::copysign((1 - 1 / (std::abs(pull) * RubberGive / viewSize + 1)) * viewSize, pull);
}

/// The pull that `Rubber` answers with `overshoot`.
float PullFor(float overshoot, float viewSize) {
    // Undoes Rubber: 35.5 in a view of 100 leaves a room of 64.5 and gives a pull of about 100. No
    // pull leads to an overshoot of a whole view or more, so that is returned unchanged.
    const float room = viewSize - std::abs(overshoot);
    return room > 0 ? overshoot * viewSize / (room * RubberGive) : overshoot;
}

/// One step of a critically damped spring towards 0.
void Spring(float& offset, float& velocity, float seconds) {
    // This is the exact solution for the time step, so a long frame cannot make the spring
    // unstable. From rest at 100, after 0.05 seconds, `push` is 100 and the offset 200 / e, about
    // 73.6.
    const float decay = std::exp(-SpringRate * seconds);
    const float push = (velocity + SpringRate * offset) * seconds;
    offset = (offset + push) * decay;
    velocity = (velocity - SpringRate * push) * decay;
    if (std::abs(offset) < RestingDistance) offset = 0;
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    HitArea::Describe(fields);
    fields.Required("content", _content);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("vertical", _vertical);
    fields.Optional("elastic", _elastic);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const auto [min, max] = Limits();
    const Vec2 position = Position();
    // Content that fits has no range to divide by, and reports 0 and 1, its top left corner.
    return {max.x > min.x ? (max.x - position.x) / (max.x - min.x) : 0,
            max.y > min.y ? (max.y - position.y) / (max.y - min.y) : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    // The limits depend on sizes, so pending layout has to be done before they are read.
    Layout::Settle();
    StopMovement();
    const auto [min, max] = Limits();
    // The scale runs against the position: with limits of 0 and 300, 1 gives 0 and 0.25 gives 225.
    MoveTo(max - (max - min) * position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::StopMovement() {
    _velocity = {0, 0};
    _wheelDistance = {0, 0};
    _lastPosition = Position();
    // Makes the next OnLateFrame raise OnValueChanged even if the content ends up where it was.
    _jumped = true;
}

void ScrollRect::OnPotentialDrag(const PointerEventData& /*event*/) {
    // Touching coasting content halts it, before it is known whether a drag follows.
    _velocity = {0, 0};
    _wheelDistance = {0, 0};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    const auto [min, max] = Limits();
    const Vec2 inside = glm::clamp(Position(), min, max);
    const Vec2 overshoot = Position() - inside;
    const Vec2 view = Viewport().Transform().Size();
    // Content may be caught beyond an end, where its position is already softened by Rubber. The
    // grip holds the unsoftened pull, so that OnDrag, which applies Rubber again, does not make
    // the content jump.
    _grip = inside + Vec2(PullFor(overshoot.x, view.x), PullFor(overshoot.y, view.y)) - InViewport(event.pressPosition);
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    // OnDisable may have ended the drag while the pointer is still down, and the rest of that drag
    // is then ignored.
    if (!_dragging) return;
    const auto [min, max] = Limits();
    const Vec2 wanted = InViewport(event.position) + _grip;
    const Vec2 inside = glm::clamp(wanted, min, max);
    const Vec2 pull = _elastic ? wanted - inside : Vec2(0, 0);
    const Vec2 view = Viewport().Transform().Size();
    MoveTo(inside + Vec2(Rubber(pull.x, view.x), Rubber(pull.y, view.y)));
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    // The velocity is left as measured, for Coast to carry on with.
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& event) {
    if (_dragging) return;
    const Vec2 notches = event.scrollDelta;
    _velocity = {0, 0};
    // Without vertical scrolling an ordinary wheel moves the content sideways: notches of (0, 1)
    // become (-1, 0) and add 200 to the x distance.
    _wheelDistance -= (_vertical ? notches : Vec2(notches.x - notches.y, 0)) * DistanceOfANotch;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
    _wheelDistance = {0, 0};
}

void ScrollRect::OnLateFrame() {
    if (!_content) return;
    const float seconds = Time::UnscaledDelta();
    if (_dragging && seconds > 0) {
        // Blends in the newest speed by a share that depends on the frame time, about 28 % at 1/60
        // second, so one uneven frame does not decide the flick. A frame of no length is skipped,
        // as it would divide by zero.
        _velocity = Lerp(_velocity, (Position() - _lastPosition) / seconds, 1 - std::exp(-SpeedFollowRate * seconds));
    } else if (!_dragging) {
        FollowWheel(seconds);
        Coast(seconds);
    }

    const bool moved = std::exchange(_lastPosition, Position()) != Position();
    const Vec2 size = _content->Transform().Size();
    const bool resized = std::exchange(_lastSize, size) != size;
    // `_jumped` comes first so that it is reset even when `moved` alone would raise the event.
    if (std::exchange(_jumped, false) || moved || resized) OnValueChanged.Raise(NormalizedPosition());
}

/// Content that is smaller than the viewport rests at its top left corner.
ScrollRect::Range ScrollRect::Limits() const {
    const RectTransform& content = _content->Transform();
    const Rect view = Viewport().Transform().LocalRect();
    const Rect bounds = content.LocalToParentIn(view).Bounds(content.LocalRectIn(view));
    const Vec2 hidden = glm::max(bounds.size - view.size, 0.0F);
    // The position that would align the top left corners of content and view. Content 400 wide in
    // a view of 100 hides 300, so x may go from there to 300 less; y may rise by the hidden
    // height.
    const Vec2 topLeft = Position() + Vec2(view.Min().x - bounds.Min().x, view.Max().y - bounds.Max().y);
    return {topLeft - Vec2(hidden.x, 0), topLeft + Vec2(0, hidden.y)};
}

Vec2 ScrollRect::Position() const {
    return _content->Transform().AnchoredPosition();
}

void ScrollRect::MoveTo(Vec2 position) {
    const Vec2 now = Position();
    _content->Transform().SetAnchoredPosition({_horizontal ? position.x : now.x, _vertical ? position.y : now.y});
}

Vec2 ScrollRect::InViewport(Vec2 worldPosition) const {
    return Viewport().Transform().WorldToLocal().Point(worldPosition);
}

void ScrollRect::FollowWheel(float seconds) {
    if (_wheelDistance == Vec2(0, 0)) return;
    const auto [min, max] = Limits();
    // The goal is clamped, so wheel distance beyond an end is dropped rather than saved up.
    const Vec2 left = glm::clamp(Position() + _wheelDistance, min, max) - Position();
    // Each step covers only a share of what is left, so the last bit under one unit is taken whole
    // to come to an end.
    const Vec2 step = glm::length(left) < 1 ? left : left * (1 - std::exp(-WheelRate * seconds));
    _wheelDistance = left - step;
    MoveTo(Position() + step);
}

void ScrollRect::Coast(float seconds) {
    const auto [min, max] = Limits();
    Vec2 position = Position();
    for (const int axis : {0, 1}) {
        float& velocity = _velocity[axis];
        const float inside = std::clamp(position[axis], min[axis], max[axis]);
        float overshoot = position[axis] - inside;
        if (std::abs(overshoot) >= RestingDistance) {
            Spring(overshoot, velocity, seconds);
            // Spring has snapped the offset to the end, and leftover speed would carry the content
            // off again.
            if (overshoot == 0) velocity = 0;
            position[axis] = inside + overshoot;
        } else {
            // The power makes the slowing independent of the frame rate: two frames of half a
            // second keep the same 0.135 as one of a second.
            velocity *= std::pow(SpeedKeptEachSecond, seconds);
            if (std::abs(velocity) < RestingSpeed) velocity = 0;
            position[axis] += velocity * seconds;
        }
    }
    // Coasting may pass an end. Elastic content is sprung back in the following frames, other
    // content is held at the end.
    MoveTo(_elastic ? position : glm::clamp(position, min, max));
}

}  // namespace Engine
