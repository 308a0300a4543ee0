#pragma once

#include <memory>
#include <string>

#include "engine/core/errors.h"
#include "engine/reflect/type_registry.h"

namespace engine {

/// A value of any described type, or null. Copies share the value.
class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullptr_t) {}
    Boxed(const char* text) : Boxed(std::string(text)) {}
    /// `value` points at exactly a `type`.
    Boxed(const Type& type, std::shared_ptr<void> value) : _type(value ? &type : nullptr), _value(std::move(value)) {}

    template <class T>
        requires(!std::same_as<T, Boxed>)
    Boxed(T value) : Boxed(TypeOf<T>(), std::make_shared<T>(std::move(value))) {}

    /// What `pointer` points at: as its run-time type if that is registered and described as a `T`, else as a `T`.
    template <class T>
    static Boxed Sharing(const std::shared_ptr<T>& pointer) {
        if constexpr (std::is_polymorphic_v<T>) {
            T* object = pointer.get();
            const bool isDerived = object != nullptr && typeid(*object) != typeid(T);
            const Type* actual = isDerived ? TypeRegistry::Find(typeid(*object)) : nullptr;
            if (actual != nullptr && actual->Is(TypeOf<T>())) {
                return {*actual, {pointer, dynamic_cast<void*>(object)}};
            }
        }
        return {TypeOf<T>(), pointer};
    }

    /// A value that someone else owns, and keeps alive for as long as the box is used.
    static Boxed Borrowing(const Type& type, void* value) { return {type, {std::shared_ptr<void>(), value}}; }

    /// A default value; an `InvalidOperationError` when the type has none.
    static Boxed Create(const Type& type);

    bool IsNull() const { return _type == nullptr; }
    /// Null for null.
    const Type* GetType() const { return _type; }
    void* Address() const { return _value.get(); }
    const std::shared_ptr<void>& Pointer() const { return _value; }

    /// Null unless the value is a `T`.
    template <class T>
    T* TryAs() const {
        return IsNull() ? nullptr : static_cast<T*>(_type->Upcast(Address(), TypeOf<T>()));
    }

    /// Shares the value as its `base`; null unless it is one.
    std::shared_ptr<void> SharedAs(const Type& base) const {
        void* seen = IsNull() ? nullptr : _type->Upcast(Address(), base);
        return seen != nullptr ? std::shared_ptr<void>(_value, seen) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> SharedAs() const {
        return std::static_pointer_cast<T>(SharedAs(TypeOf<T>()));
    }

    /// An `InvalidCastError` unless the value is a `T`.
    template <class T>
    T& As() const {
        T* value = TryAs<T>();
        if (value == nullptr) {
            ThrowInvalidCast(TypeOf<T>());
        }
        return *value;
    }

    [[noreturn]] void ThrowInvalidCast(const Type& wanted) const;

private:
    const Type* _type = nullptr;
    std::shared_ptr<void> _value;
};

}  // namespace engine
