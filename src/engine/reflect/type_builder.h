#pragma once

#include <initializer_list>

#include "engine/reflect/type.h"
#include "engine/reflect/type_operations.h"

namespace engine {

/// What a type is handed to describe itself with. A class does so in `static void Describe(TypeBuilder<T>&)`; an
/// enumeration in a function `DescribeEnum(TypeBuilder<T>&)` beside it, or a friend of its enclosing class.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    /// In place of the C++ name.
    void Name(std::string name) { _type.name = std::move(name); }
    void Scope(std::string scope) { _type.scope = std::move(scope); }

    template <class Outer>
    void NestedIn() {
        _type.declaringType = &TypeOf<Outer>;
    }

    template <class Element>
    void ArrayOf(int rank) {
        _type.element = &TypeOf<Element>;
        _type.rank = rank;
    }

    void GenericParameter() { _type.isGenericParameter = true; }

    /// Interfaces, and bases that describe fields or methods of their own. Call it before `Field`.
    template <class... Bases>
    void Base() {
        (InheritType(_type, {&TypeOf<Bases>(), &UpcastTo<Bases>}), ...);
    }

    template <class Value, class Owner>
    engine::Field& Field(std::string name, Value Owner::* member) {
        return _type.fields.emplace_back(engine::Field{
            .name = std::move(name),
            .type = &TypeOf<Value>,
            .address = [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); },
        });
    }

    template <class Owner>
    void Method(std::string name, void (Owner::*method)()) {
        _type.methods.push_back({std::move(name), false, [method](void* self, int) { (Self(self).*method)(); }});
    }

    template <class Owner>
    void Method(std::string name, void (Owner::*method)(int)) {
        _type.methods.push_back(
            {std::move(name), true, [method](void* self, int argument) { (Self(self).*method)(argument); }});
    }

    template <class Signature>
    void StaticMethod(std::string name, Signature* function) {
        _type.staticMethods.emplace_back(std::move(name), function);
    }

    template <class Result, class Owner, class... Parameters>
    void Operation(std::string name, Result (Owner::*method)(Parameters...)) {
        const auto invoke = [method](void* self, std::span<const std::any> arguments) {
            return Call<Result, Parameters...>(std::bind_front(method, &Self(self)), arguments,
                                               std::index_sequence_for<Parameters...>());
        };
        _type.members.push_back({std::move(name), Member::Kind::Operation, invoke});
    }

    template <class Getter>
    void Property(std::string name, Getter getter) {
        const auto invoke = [getter](void* self, auto) { return std::any(std::invoke(getter, Self(self))); };
        _type.members.push_back({std::move(name), Member::Kind::Property, invoke});
    }

    void Constant(std::string name, std::any value) {
        _type.members.push_back({std::move(name), Member::Kind::Constant, [value](void*, auto) { return value; }});
    }

    template <class... Parameters>
    void Constructor() {
        _type.constructors.push_back({{&TypeOf<Parameters>...}, [](std::span<void* const> arguments) {
                                          return Construct<Parameters...>(arguments,
                                                                          std::index_sequence_for<Parameters...>());
                                      }});
    }

    /// A const method or a function that throws `DataError`. It runs once a file is read and wired completely.
    template <class Function>
    void Check(Function check) {
        _type.checks.emplace_back([check](const void* value) { std::invoke(check, *static_cast<const T*>(value)); });
    }

    /// `read(T&, const DataNode&)` gives the type a form of its own in files.
    template <class Function>
    void ReadWith(Function read) {
        _type.read = [read](void* value, const DataNode& node) { std::invoke(read, Self(value), node); };
    }

    void LoadWith(std::shared_ptr<T> (*load)(const std::string& path)) { _type.load = load; }

    template <std::same_as<T> Enum = T>
    void Values(std::initializer_list<std::pair<const char*, Enum>> values) {
        for (const auto& [name, value] : values) {
            _type.enumValues.push_back({name, static_cast<std::int64_t>(value)});
        }
    }

private:
    static T& Self(void* value) { return *static_cast<T*>(value); }

    template <class BaseClass>
    static void* UpcastTo(void* value) {
        return static_cast<BaseClass*>(&Self(value));
    }

    template <class... Parameters, std::size_t... I>
    static std::shared_ptr<void> Construct([[maybe_unused]] std::span<void* const> arguments,
                                           std::index_sequence<I...>) {
        return std::make_shared<T>(*static_cast<Parameters*>(arguments[I])...);
    }

    template <class Result, class... Parameters, std::size_t... I>
    static std::any Call(const auto& function, std::span<const std::any> arguments, std::index_sequence<I...>) {
        if (arguments.size() != sizeof...(Parameters)) {
            throw std::bad_any_cast();
        }
        if constexpr (std::is_void_v<Result>) {
            function(std::any_cast<Parameters>(arguments[I])...);
            return {};
        } else {
            return function(std::any_cast<Parameters>(arguments[I])...);
        }
    }

    Type& _type;
};

/// The one description of `T`, made on first use. Safe from any thread.
template <class T>
const Type& TypeOf() {
    // Never destroyed: objects held by statics may be described to the very end.
    [[clang::no_destroy]] static const Type described = [] {
        Type type;
        NameType(type, typeid(T));
        type_operations::AddAll<T>(type);
        [[maybe_unused]] TypeBuilder<T> builder(type);
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else if constexpr (requires { DescribeEnum(builder); }) {
            DescribeEnum(builder);
        }
        return type;
    }();
    return described;
}

/// The described name of an enumeration's value, or its number when it has none.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string NameOf(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const EnumValue* named = TypeOf<Enum>().FindEnumValue(number);
    return named != nullptr ? named->name : std::to_string(number);
}

template <>
const Type& TypeOf<void>();

}  // namespace engine
