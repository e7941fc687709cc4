#pragma once

#include <functional>
#include <span>

#include "engine/canvas/input/ScrollRect.h"
#include "engine/tween/AnimationCurve.h"

namespace Velmora {

/// Beside a `ScrollRect`, brings a part of its content to the middle of the view, or as near as the ends allow.
class ScrollViewAutoScroll : public Engine::Component {
public:
    /// Called once: when the scroll is over (a frame after a jump), or when it is stopped.
    using Callback = std::function<void()>;
    using Targets = std::span<const Engine::Object* const>;

    void Describe(Engine::Fields& fields) override;

    void ScrollToFrame(const Engine::Object& target, Callback onScrollComplete = {});
    void ScrollToFrameImmediately(const Engine::Object& target, Callback onScrollComplete = {});
    // These aim at the middle of those targets that are active.
    void ScrollToEnterFrame(Callback onScrollComplete, Targets targets);
    void ScrollToEnterFrameImmediately(Callback onScrollComplete, Targets targets);
    void StopScrolling();

    void ReScrollViewToTopImmediately() { SetVerticalNormalizedPosition(1); }
    void ReScrollViewToBottomImmediately() { SetVerticalNormalizedPosition(0); }
    void SetVerticalNormalizedPosition(float position);

private:
    enum class Pace { Immediate, Animated };

    Engine::ScrollRect& View() const { return GetObject().RequireComponent<Engine::ScrollRect>(); }
    Engine::Vec2 PositionThatCenters(Targets targets) const;
    void Begin(Targets targets, Pace pace, Callback onScrollComplete);
    Engine::Routine Scroll(Engine::Vec2 target, Pace pace);
    void Complete();

    Engine::AnimationCurve _scrollCurve = Engine::AnimationCurve::Linear(0, 1);
    Engine::RoutineHandle _scrollingCoroutine;
    Callback _scrollCompleteCallback;
};

}  // namespace Velmora
