#pragma once

#include <typeinfo>
#include <utility>

namespace engine {

namespace detail {
template <class T>
inline T* service = nullptr;
void AtEndOfRun(void (*stop)());
void StopServices();
[[noreturn]] void ThrowNotStarted(const std::type_info& type);
}  // namespace detail

/// Makes the run's one `T` from arguments. Services end with the `World`, after every object, and the
/// newest first.
template <class T, class... Args>
T& StartService(Args&&... args) {
    T* started = new T(std::forward<Args>(args)...);
    delete std::exchange(detail::service<T>, started);
    detail::AtEndOfRun([] {
        delete detail::service<T>;
        detail::service<T> = nullptr;
    });
    return *started;
}

/// The run's one `T`, made on first use unless it needs arguments. This is what stands in for static state.
template <class T>
T& Service() {
    if (detail::service<T>) return *detail::service<T>;
    if constexpr (requires { new T(); }) return StartService<T>();
    detail::ThrowNotStarted(typeid(T));
}

/// The run's `T` if it has been made.
template <class T>
T* FindService() {
    return detail::service<T>;
}

}  // namespace engine
