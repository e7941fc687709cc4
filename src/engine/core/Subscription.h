#pragma once

#include <cstddef>
#include <memory>

namespace Engine {

/// Keeps one handler attached to an `Event` and detaches it when it dies. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    /// The handler's place in its event. The subscription owns it; the event only watches it.
    struct Slot {
        Slot();
        virtual ~Slot();
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;

        bool attached = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Slot> slot);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    /// Detaches the handler: it is not called again, not even by a raise that is under way.
    void Reset();
    bool IsAttached() const;

    /// The number of handlers alive in the process, for finding leaks.
    static size_t LiveCount();

private:
    std::shared_ptr<Slot> _slot;
};

}  // namespace Engine
