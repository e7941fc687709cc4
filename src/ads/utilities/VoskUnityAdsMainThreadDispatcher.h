#pragma once

#include <functional>

#include "engine/scene/MonoSingleton.h"

namespace VoskUnityAdsHelper {

/// Carries the networks' reports from their threads to the main thread, where they run in order of arrival once a
/// frame. What an action enqueues runs in the same frame.
class VoskUnityAdsMainThreadDispatcher : public Engine::MonoSingleton<VoskUnityAdsMainThreadDispatcher> {
public:
    /// Makes sure that the dispatcher exists, so that the queue is drained. Main thread only.
    static void Active() { Instance(); }

    /// Any thread may call these.
    static void Enqueue(std::function<void()> action);
    static void Enqueue(Engine::Routine routine);

private:
    void OnFrame() override;
    void OnDestroy() override;
};

/// Wraps `handler` into a callback that any thread may call. The arguments are copied, and the handler gets them on the
/// main thread if `owner` is still alive; it may therefore capture `owner`.
template <class Handler>
auto OnMainThread(const Engine::Tracked& owner, Handler handler) {
    return [guarded = Engine::WhileAlive(owner, std::move(handler))](auto... arguments) {
        VoskUnityAdsMainThreadDispatcher::Enqueue([guarded, arguments...] { guarded(arguments...); });
    };
}

}  // namespace VoskUnityAdsHelper
