/*
 * Ties a handler's attachment to its subscription: resetting, replacing or destroying that clears
 * the slot's flag and releases it. Slots count themselves as they are made and destroyed.
 */
#include "engine/core/Subscription.h"

#include <atomic>

namespace Engine {
namespace {

std::atomic<size_t> liveSlots = 0;

}  // namespace

Subscription::Slot::Slot() {
    ++liveSlots;
}

Subscription::Slot::~Slot() {
    --liveSlots;
}

Subscription::Subscription(std::shared_ptr<Slot> slot) : _slot(std::move(slot)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _slot = std::move(other._slot);
    }
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    // The member is emptied first, so a handler's destructor that comes back here finds nothing
    // left to reset.
    if (const std::shared_ptr<Slot> slot = std::move(_slot)) slot->attached = false;
}

bool Subscription::IsAttached() const {
    return _slot && _slot->attached;
}

size_t Subscription::LiveCount() {
    return liveSlots;
}

}  // namespace Engine
