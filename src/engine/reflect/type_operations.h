/*
 * Fills a `Type` with what the compiler knows of `T`: its size, its kind and functions that work
 * on untyped pointers. `TypeOf` calls `AddAll` before the class describes itself, so `Describe`
 * may replace what is set here. `AddAll` picks one branch at compile time, and the helper of that
 * branch stores lambdas without captures, which cast each pointer back to `T`. An operation that
 * no branch sets stays null.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/reflect/type.h"

namespace engine {

// Below, only its address is taken. Describing a list therefore does not describe its elements,
// and types that contain each other do not wait on each other's static.
template <class T>
const Type& TypeOf();

/// The part of a description that follows from the C++ type alone.
namespace type_operations {

// Matches exact instances with all their arguments, such as a vector with its allocator. A class
// that derives from `std::vector` is not one.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

// Asks for the two names only. A type that has them but no `insert_or_assign` fails to compile in
// `AddMap`.
template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
};

// Nothing checks the cast: the pointer must have been made from a `T*`, not from a pointer to a
// base or a derived class.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// `Number` is apart from `T` because `std::is_signed_v` is false for every enumeration; its
// underlying type gives the answer. The setter does not check the range: 300 stored in an unsigned
// 8-bit integer becomes 44.
template <class T, class Number>
void AddInteger(Type& type, TypeKind kind) {
    type.kind = kind;
    type.isSigned = std::is_signed_v<Number>;
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(As<T>(value)); };
    type.setInteger = [](void* value, std::int64_t number) { As<T>(value) = static_cast<T>(number); };
}

template <class T, class Element>
void AddContainer(Type& type, TypeKind kind) {
    type.kind = kind;
    type.element = &TypeOf<std::remove_const_t<Element>>;
    // Assigning a new `T` works for all the kinds alike: it empties a list or a map and resets an
    // optional or a pointer.
    type.clear = [](void* container) { As<T>(container) = T(); };
}

template <class T, class Element = typename T::value_type>
void AddList(Type& type) {
    AddContainer<T, Element>(type, TypeKind::List);
    type.rank = 1;
    type.insert = [](void* list, const void*, void* item) { As<T>(list).push_back(std::move(As<Element>(item))); };
    type.forEach = [](void* list, const Type::EntryVisitor& visit) {
        // `auto&&` also binds to the temporary proxies of a vector of bool. There the visitor gets
        // a copy, so what it writes does not reach the list; other elements are visited in place.
        for (auto&& item : As<T>(list)) {
            // The members of a vector of bool have no address.
            std::conditional_t<std::same_as<Element, bool>, bool, Element&> addressable = item;
            visit(nullptr, &addressable);
        }
    };
}

template <class T, class Key = typename T::key_type, class Element = typename T::mapped_type>
void AddMap(Type& type) {
    AddContainer<T, Element>(type, TypeKind::Map);
    type.key = &TypeOf<Key>;
    type.insert = [](void* map, const void* key, void* item) {
        // A key that is there already gets the new value. The key is copied, while the item is
        // moved from.
        As<T>(map).insert_or_assign(As<Key>(key), std::move(As<Element>(item)));
    };
    type.forEach = [](void* map, const Type::EntryVisitor& visit) {
        for (auto& [key, item] : As<T>(map)) {
            visit(&key, &item);
        }
    };
}

template <class T, class Element = typename T::value_type>
void AddOptional(Type& type) {
    AddContainer<T, Element>(type, TypeKind::Optional);
    type.insert = [](void* optional, const void*, void* item) { As<T>(optional) = std::move(As<Element>(item)); };
    type.forEach = [](void* optional, const Type::EntryVisitor& visit) {
        // Tests whether the optional holds something, not what it holds: an optional bool that
        // holds false is visited.
        if (T& held = As<T>(optional)) {
            visit(nullptr, &*held);
        }
    };
}

// `Element` drops the const of the pointee, since a pointer to const does not convert to
// `std::shared_ptr<void>`.
template <class T, class Element = std::remove_const_t<typename T::element_type>>
void AddShared(Type& type) {
    AddContainer<T, Element>(type, TypeKind::Shared);
    type.getShared = [](const void* pointer) -> std::shared_ptr<void> {
        return std::const_pointer_cast<Element>(As<T>(pointer));
    };
    type.setShared = [](void* pointer, const std::shared_ptr<void>& target) {
        // The cast from void cannot adjust an address, so `target` must point at the `Element`
        // itself, not at the start of an object that derives from it.
        As<T>(pointer) = std::static_pointer_cast<Element>(target);
    };
}

template <class T, class Element = std::remove_pointer_t<decltype(T().Get())>>
void AddHandle(Type& type) {
    AddContainer<T, Element>(type, TypeKind::Handle);
    type.getHandle = [](const void* handle) -> Object* { return As<T>(handle).Get(); };
    // An object of another class casts to null, so the handle is then assigned a null pointer
    // instead of the wrong object.
    type.setHandle = [](void* handle, Object* target) { As<T>(handle) = dynamic_cast<Element*>(target); };
}

template <class T>
void AddObject(Type& type) {
    // With several bases, the `T` may lie at another address than its `Object`. Going through
    // these two functions keeps the untyped pointer one to `T`.
    type.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    type.toObject = [](void* value) -> Object* { return static_cast<T*>(value); };
    if constexpr (std::is_default_constructible_v<T>) {
        type.createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
}

inline void AddGenericArguments(Type& /*type*/, auto /*notAnInstance*/) {}

// Preferred over the overload above when it fits. One argument that is void, a reference or an
// incomplete class rules it out, and the list stays empty, because `TypeOf` needs the size of what
// it describes.
template <template <class...> class Template, class... Args>
    requires((std::is_object_v<Args> && requires { sizeof(Args); }) && ...)
void AddGenericArguments(Type& type, std::type_identity<Template<Args...>>) {
    type.genericArguments = {&TypeOf<std::remove_cv_t<Args>>...};
}

template <class T>
void AddAll(Type& type) {
    type.size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    // Assigning through a `T&` would copy only the `T` part of a derived object, so polymorphic
    // types get no `assign`.
    if constexpr (std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>) {
        type.assign = [](void* target, const void* source) { As<T>(target) = As<T>(source); };
    }

    // Must come before the integers, as bool counts as integral too.
    if constexpr (std::same_as<T, bool>) {
        type.kind = TypeKind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        AddInteger<T, T>(type, TypeKind::Integer);
    } else if constexpr (std::is_enum_v<T>) {
        AddInteger<T, std::underlying_type_t<T>>(type, TypeKind::Enum);
    } else if constexpr (std::same_as<T, float> || std::same_as<T, double>) {
        type.kind = TypeKind::Real;
    } else if constexpr (std::same_as<T, std::string>) {
        type.kind = TypeKind::String;
    } else if constexpr (kIsInstanceOf<T, std::vector>) {
        AddList<T>(type);
    } else if constexpr (MapLike<T>) {
        AddMap<T>(type);
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        AddOptional<T>(type);
    } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
        AddShared<T>(type);
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        AddHandle<T>(type);
    } else if constexpr (std::derived_from<T, Object>) {
        AddObject<T>(type);
    } else {
        AddGenericArguments(type, std::type_identity<T>());
    }
}

}  // namespace type_operations
}  // namespace engine
