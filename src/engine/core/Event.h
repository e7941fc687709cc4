#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

namespace Engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    bool HasHandlers() const;
    /// Detaches every handler.
    void Clear();

protected:
    using Call = void (*)(Subscription::Slot& slot, void* context);

    Subscription Attach(std::shared_ptr<Subscription::Slot> slot);
    void CallEach(Call call, void* context) const;

private:
    struct Handlers;
    std::shared_ptr<Handlers> _handlers;
};

/// Calls its handlers in subscription order, on the main thread.
///
/// A handler may subscribe (the newcomer hears the next raise), unsubscribe, raise again or destroy the event (the
/// remaining handlers are skipped). A handler that throws is logged, and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler stays attached for as long as the result is kept.
    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        return Attach(std::move(slot));
    }

    /// The handler stays attached until `owner` dies or stops listening, so it may capture `owner`.
    void Subscribe(Tracked& owner, Handler handler) { owner.Keep(Subscribe(std::move(handler))); }

    void Raise(Args... arguments) const {
        auto call = [&](Subscription::Slot& slot) { static_cast<Slot&>(slot).handler(arguments...); };
        CallEach([](Subscription::Slot& slot, void* context) { (*static_cast<decltype(call)*>(context))(slot); },
                 &call);
    }

private:
    struct Slot : Subscription::Slot {
        Handler handler;
    };
};

}  // namespace Engine
