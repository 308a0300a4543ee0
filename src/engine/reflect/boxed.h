#pragma once

#include <memory>
#include <string>

#include "engine/core/errors.h"
#include "engine/reflect/type_builder.h"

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
