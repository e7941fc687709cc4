#pragma once

#include <atomic>
#include <typeinfo>

namespace Platform {

namespace Detail {

template <class T>
inline std::atomic<T*> provided = nullptr;

[[noreturn]] void ThrowNotProvided(const std::type_info& service);

}  // namespace Detail

/// The service of type T, or null when nothing provides one.
template <class T>
T* TryUse() {
    return Detail::provided<T>;
}

/// The service of type T, as in `Use<Clock>().UtcNow()`. Throws std::logic_error when nothing provides one.
template <class T>
T& Use() {
    T* service = TryUse<T>();
    if (service == nullptr) Detail::ThrowNotProvided(typeid(T));
    return *service;
}

/// Makes an object the answer to Use<T>() for as long as the provider lives, then puts the earlier answer back.
template <class T>
class Provider {
public:
    explicit Provider(T& service) : _previous(Detail::provided<T>.exchange(&service)) {}
    ~Provider() { Detail::provided<T> = _previous; }
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

private:
    T* _previous;
};

/// An object together with its provider: `Provided<Clock, ManualClock> clock;`.
template <class T, class Implementation = T>
class Provided : public Implementation {
public:
    template <class... Args>
    explicit Provided(Args&&... arguments) : Implementation(static_cast<Args&&>(arguments)...) {}

private:
    Provider<T> _provider{*this};
};

}  // namespace Platform
