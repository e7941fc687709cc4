/*
 * Scrolls a view so that the middle of one or more targets comes to its centre, at once or along a
 * curve. The four scroll requests go through Begin, which ends the running scroll, works out the
 * destination and starts a single routine. A scroll that is stopped by StopScrolling reports
 * completion just like one that arrives.
 */
#include "ui/layout/ScrollViewAutoScroll.h"

#include <array>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/geometry/RectTransformExtensions.h"

namespace Velmora {
namespace {

using Engine::Object;
using Engine::Vec2;

const Engine::Registered<ScrollViewAutoScroll> registered;

std::vector<const Object*> ActiveAmong(ScrollViewAutoScroll::Targets targets) {
    std::vector<const Object*> active;
    for (const Object* target : targets) {
        // Null and inactive targets would distort the average. If none are left, the view keeps
        // its position and the callback still runs.
        if (target && target->ActiveSelf()) active.push_back(target);
    }
    return active;
}

}  // namespace

void ScrollViewAutoScroll::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Optional("scrollCurve", _scrollCurve);
}

void ScrollViewAutoScroll::ScrollToFrame(const Object& target, Callback onScrollComplete) {
    // The temporary array only has to last until Begin returns, as the targets are reduced to a
    // position before the routine is created.
    Begin(std::array{&target}, Pace::Animated, std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToFrameImmediately(const Object& target, Callback onScrollComplete) {
    Begin(std::array{&target}, Pace::Immediate, std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToEnterFrame(Callback onScrollComplete, Targets targets) {
    Begin(ActiveAmong(targets), Pace::Animated, std::move(onScrollComplete));
}

void ScrollViewAutoScroll::ScrollToEnterFrameImmediately(Callback onScrollComplete, Targets targets) {
    Begin(ActiveAmong(targets), Pace::Immediate, std::move(onScrollComplete));
}

void ScrollViewAutoScroll::StopScrolling() {
    // The callback may begin another scroll.
    while (_scrollingCoroutine.IsRunning()) {
        // The field is emptied before the callback runs, so a scroll begun there can store its own
        // routine, which the loop then stops as well.
        std::exchange(_scrollingCoroutine, {}).Stop();
        Complete();
    }
}

void ScrollViewAutoScroll::SetVerticalNormalizedPosition(float position) {
    if (auto* view = GetComponent<Engine::ScrollRect>()) view->SetVerticalNormalizedPosition(position);
}

Vec2 ScrollViewAutoScroll::PositionThatCenters(Targets targets) const {
    Vec2 position = View().NormalizedPosition();
    if (targets.empty()) return position;

    const Object& content = View().Content();
    Vec2 point(0, 0);
    for (const Object* target : targets) point += RectTransformExtensions::PositionWithin(*target, content);
    point /= static_cast<float>(targets.size());

    const Engine::Rect area = content.Transform().LocalRect();
    // The range is the length that doesn't fit. Content 1000 high in a viewport of 400 leaves 600,
    // so a point 150 above the centre gives 0.5 + 150 / 600 = 0.75.
    const Vec2 range = area.size - View().Viewport().Transform().Size();
    const Vec2 fromCenter = point - area.Center();
    // An axis on which everything fits keeps its position, which also avoids a division by zero.
    if (range.x > 0) position.x = Engine::Clamp01(0.5F + fromCenter.x / range.x);
    if (range.y > 0) position.y = Engine::Clamp01(0.5F + fromCenter.y / range.y);
    return position;
}

void ScrollViewAutoScroll::Begin(Targets targets, Pace pace, Callback onScrollComplete) {
    // This comes first because the old callback may change the layout, and because the new
    // callback, if already stored, would be called for the old scroll.
    StopScrolling();
    // The target positions are read next, so pending layout has to be applied by now.
    Engine::Layout::Settle();
    _scrollCompleteCallback = std::move(onScrollComplete);
    _scrollingCoroutine = StartRoutine(Scroll(PositionThatCenters(targets), pace));
}

Engine::Routine ScrollViewAutoScroll::Scroll(Vec2 target, Pace pace) {
    const Vec2 start = View().NormalizedPosition();
    // The whole length of the list takes one second.
    const float seconds = pace == Pace::Animated ? glm::distance(start, target) : 0;
    // The distance serves as the duration: from 0.2 to 0.7 takes half a second. At zero seconds
    // the loop is skipped, so the division inside is never reached.
    for (float elapsed = Engine::Time::Delta(); elapsed < seconds; elapsed += Engine::Time::Delta()) {
        const float share = Engine::Clamp01(_scrollCurve.Evaluate(elapsed / seconds));
        View().SetNormalizedPosition(Engine::Lerp(start, target, share));
        co_await Engine::NextFrame();
    }
    // The last step of the loop falls short of the end, and the curve need not finish at 1, so the
    // exact target is set here.
    View().SetNormalizedPosition(target);
    // Keeps the callback of an immediate scroll out of the step that makes the jump.
    if (pace == Pace::Immediate) co_await Engine::NextFrame();
    Complete();
}

void ScrollViewAutoScroll::Complete() {
    // The field is cleared before the call, so a callback that begins another scroll can store a
    // new one without losing it.
    if (const Callback callback = std::exchange(_scrollCompleteCallback, nullptr)) callback();
}

}  // namespace Velmora
