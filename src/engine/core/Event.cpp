/*
 * Keeps an event's handlers as weak references in subscription order and calls those still
 * attached. The first Attach makes the list; it is shared, so a raise can finish after the event
 * has died. Detaching only clears a slot's flag, which a raise checks just before each call.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guarded.h"

namespace Engine {
namespace {

using WatchedSlot = std::weak_ptr<Subscription::Slot>;

bool IsAttached(const WatchedSlot& watched) {
    const auto slot = watched.lock();
    return slot && slot->attached;
}

}  // namespace

struct EventBase::Handlers {
    std::vector<WatchedSlot> slots;
    int raisesUnderWay = 0;
};

EventBase::~EventBase() {
    Clear();
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(_handlers->slots, IsAttached);
}

void EventBase::Clear() {
    if (!_handlers) return;
    for (const WatchedSlot& watched : _handlers->slots) {
        if (const auto slot = watched.lock()) slot->attached = false;
    }
}

Subscription EventBase::Attach(std::shared_ptr<Subscription::Slot> slot) {
    if (!_handlers) _handlers = std::make_shared<Handlers>();
    // Dead slots are swept out only between raises, because removal would shift the slots that
    // CallEach has yet to visit.
    if (_handlers->raisesUnderWay == 0) std::erase_if(_handlers->slots, std::not_fn(IsAttached));
    _handlers->slots.emplace_back(slot);
    return Subscription(std::move(slot));
}

void EventBase::CallEach(Call call, void* context) const {
    // Only this copy is used below: a handler may destroy the event.
    const std::shared_ptr<Handlers> handlers = _handlers;
    if (!handlers) return;

    ++handlers->raisesUnderWay;
    // The count is fixed up front: with 3 slots, a fourth added by a handler is not reached by
    // this raise.
    const size_t count = handlers->slots.size();
    for (size_t i = 0; i < count; ++i) {
        // The lock keeps the handler alive while it runs, even if it drops its own subscription.
        const auto slot = handlers->slots[i].lock();
        if (slot && slot->attached) Guarded("An event handler", [&] { call(*slot, context); });
    }
    --handlers->raisesUnderWay;
}

}  // namespace Engine
