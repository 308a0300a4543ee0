#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/ref.h"

namespace engine {

template <class Signature>
class Delegate;

/// A callable that can be compared, and so unsubscribed. Methods are equal by target and method, functions by
/// address, and a lambda only to the copies of the delegate that was made from it.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;

    /// A target that is an `Object` is watched; any other must outlive the delegate's use.
    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Target* target, Method method)
        : _call([target, method](Args... args) { return (target->*method)(std::forward<Args>(args)...); }),
          _target(target) {
        RememberCode(method);
        if constexpr (std::derived_from<Target, Object>) {
            _owner.emplace(target);
        }
    }

    /// A lambda that is not called any more once `owner` is gone.
    template <std::invocable<Args...> Callable>
        requires(!std::is_member_function_pointer_v<Callable>)
    Delegate(const Object* owner, Callable callable) : Delegate(std::move(callable)) {
        _owner.emplace(owner);
    }

    template <class Callable>
        requires(!std::same_as<Callable, Delegate> && std::invocable<Callable&, Args...>)
    Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) {
            RememberCode(callable);
        } else {
            _identity = std::make_shared<char>();
        }
        _call = std::move(callable);
    }

    /// False when empty, or when the object it belongs to is gone.
    explicit operator bool() const { return _call && (!_owner || *_owner); }

    Result operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._target == b._target && a._code == b._code && a._identity == b._identity;
    }

private:
    template <class Pointer>
    void RememberCode(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(_code));
        std::memcpy(_code.data(), &pointer, sizeof(pointer));
    }

    std::function<Result(Args...)> _call;
    const void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _code{};
    std::shared_ptr<const void> _identity;
    std::optional<Ref<const Object>> _owner;
};

/// `callable` as a plain callback that does nothing once `owner` is gone.
template <class Callable>
auto WhileAlive(const Object* owner, Callable callable) {
    return [owner = Ref<const Object>(owner), callable = std::move(callable)](const auto&... arguments) {
        if (owner) {
            callable(arguments...);
        }
    };
}

/// A callback without arguments. May be empty wherever a signature says so.
using Action = std::function<void()>;

}  // namespace engine
