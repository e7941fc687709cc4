#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/TypeName.h"

namespace Engine {

Tracked::Tracked() : _life(std::make_shared<char>()) {}

Tracked::~Tracked() = default;

std::weak_ptr<const void> Tracked::Life() const {
    return _life;
}

void Tracked::Keep(Subscription subscription) {
    std::erase_if(_subscriptions, [](const Subscription& kept) { return !kept.IsAttached(); });
    _subscriptions.push_back(std::move(subscription));
}

void Tracked::StopListening() {
    // A dying handler may take things with it that come back here, so the list is emptied first.
    const std::vector<Subscription> ended = std::exchange(_subscriptions, {});
}

void Tracked::EndLife() {
    _life.reset();
    StopListening();
}

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::logic_error("use of an empty " + TypeName(handleType));
}

}  // namespace Engine
