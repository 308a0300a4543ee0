#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/object.h"

namespace engine {

[[noreturn]] void ThrowDeadHandle(bool wasEverSet);

/// A checked, non-owning handle. It tests false once its target is destroyed, and throws `DeadHandleError` when
/// it is used then. `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (target != nullptr) {
            _life = static_cast<const Object*>(target)->_life;
        }
    }

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other._life) {}

    explicit operator bool() const { return !_life.expired(); }

    /// The target, or null. Not to be kept beyond the frame.
    T* Get() const { return *this ? _target : nullptr; }

    T& operator*() const {
        if (!*this) {
            ThrowDeadHandle(_target != nullptr);
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// All dead and empty handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
