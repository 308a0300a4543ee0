#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class DataNode;
struct Type;

/// Types name each other through these, so that they may do so in a circle.
using TypeGetter = const Type& (*)();

enum class TypeKind {
    Bool,
    Integer,
    /// `float` or `double`.
    Real,
    String,
    Enum,
    /// `std::vector`.
    List,
    /// `std::map`, or anything else with its `key_type`, `mapped_type`, `insert_or_assign` and iteration.
    Map,
    Optional,
    /// `std::shared_ptr`: an asset, or a service.
    Shared,
    /// `Ref`.
    Handle,
    /// Any other class.
    Record,
};

struct Field {
    /// Files may give a number only from `min` to `max`.
    Field& Range(double min, double max) {
        range = {min, max};
        return *this;
    }
    /// Files must leave a handle, asset, text or list not empty.
    Field& Required() {
        isRequired = true;
        return *this;
    }

    /// Attaches a mark, which is a value of any type, for tools to find.
    Field& Mark(std::any mark) {
        marks.push_back(std::move(mark));
        return *this;
    }

    /// Null when the field has no mark of that type.
    template <class T>
    const T* FindMark() const {
        for (const std::any& mark : marks) {
            if (const T* found = std::any_cast<T>(&mark)) {
                return found;
            }
        }
        return nullptr;
    }

    const void* In(const void* record) const { return address(const_cast<void*>(record)); }
    void* In(void* record) const { return address(record); }

    std::string name;
    TypeGetter type = nullptr;
    std::function<void*(void* record)> address;
    std::optional<std::pair<double, double>> range;
    bool isRequired = false;
    std::vector<std::any> marks;
};

struct BaseType {
    const Type* type = nullptr;
    void* (*upcast)(void* derived) = nullptr;
};

struct Constructor {
    std::vector<TypeGetter> parameters;
    /// Each argument points at a value of its parameter's type.
    std::shared_ptr<void> (*invoke)(std::span<void* const> arguments) = nullptr;
};

/// An operation that files may name: a button's handler or a clip's event.
struct Method {
    std::string name;
    bool takesArgument = false;
    std::function<void(void* self, int argument)> invoke;
};

/// A method, a property or a constant that tools reach by name, with values of any type.
struct Member {
    enum class Kind { Operation, Property, Constant };

    std::string name;
    Kind kind = Kind::Operation;
    /// A constant needs no `self`. Arguments that do not fit throw `std::bad_any_cast`.
    std::function<std::any(void* self, std::span<const std::any> arguments)> invoke;
};

struct EnumValue {
    std::string name;
    std::int64_t value = 0;
};

/// The description of one C++ type, made once by `TypeOf` and compared by address. Values are passed as untyped
/// pointers to exactly that type. An operation that does not apply to the type is null.
struct Type {
    using EntryVisitor = std::function<void(const void* key, void* value)>;

    /// The namespace and the name, as in "game.LevelsSettings".
    std::string FullName() const;

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    const EnumValue* FindEnumValue(std::string_view valueName) const;
    const EnumValue* FindEnumValue(std::int64_t value) const;

    /// Null when there is none of that name and signature.
    template <class Signature>
    Signature* FindStaticMethod(std::string_view methodName) const {
        for (const auto& [candidate, function] : staticMethods) {
            if (auto* const* typed = std::any_cast<Signature*>(&function); typed && candidate == methodName) {
                return *typed;
            }
        }
        return nullptr;
    }

    /// Whether this is `base` or was described as deriving from it.
    bool Is(const Type& base) const;
    /// `value` seen as its `base`; null when it has no such base.
    void* Upcast(void* value, const Type& base) const;

    /// Without namespace or enclosing class.
    std::string name;
    /// The enclosing namespaces and classes, joined by dots.
    std::string scope;
    const std::type_info* identity = nullptr;
    TypeKind kind = TypeKind::Record;
    std::size_t size = 0;

    /// The type arguments of a class template's instance.
    std::vector<TypeGetter> genericArguments;
    /// The enclosing class, where it was described.
    TypeGetter declaringType = nullptr;
    /// A placeholder that stands for one of a template's own parameters.
    bool isGenericParameter = false;
    /// The number of dimensions of an array of `element`; 0 for what is no array.
    int rank = 0;

    std::shared_ptr<void> (*create)() = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;

    // Records. The fields and methods of the bases come first.
    std::vector<BaseType> bases;
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::vector<Member> members;
    std::vector<Constructor> constructors;
    std::vector<std::pair<std::string, std::any>> staticMethods;
    /// Each throws `DataError` for values that do not fit together.
    std::vector<std::function<void(const void* value)>> checks;
    /// Reads a value from a file in place of the usual field by field.
    std::function<void(void* value, const DataNode& node)> read;
    /// Loads an asset whose file is not JSON, or not laid out by its fields.
    std::function<std::shared_ptr<void>(const std::string& path)> load;

    // Records that derive from `Object`.
    std::unique_ptr<Object> (*createObject)() = nullptr;
    /// Null when the object is not of this type.
    void* (*fromObject)(Object* object) = nullptr;
    Object* (*toObject)(void* value) = nullptr;

    // Integers and enumerations. An unsigned 64-bit value passes through as its bit pattern.
    bool isSigned = false;
    std::int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, std::int64_t number) = nullptr;
    std::vector<EnumValue> enumValues;

    // Lists, maps, optionals, shared pointers and handles.
    TypeGetter element = nullptr;
    TypeGetter key = nullptr;
    void (*clear)(void* container) = nullptr;
    /// Moves `element` into a list, a map or an optional. Only a map has a `key`.
    void (*insert)(void* container, const void* key, void* element) = nullptr;
    /// Visits what a list, a map or an optional holds.
    void (*forEach)(void* container, const EntryVisitor& visit) = nullptr;
    std::shared_ptr<void> (*getShared)(const void* pointer) = nullptr;
    void (*setShared)(void* pointer, const std::shared_ptr<void>& target) = nullptr;
    Object* (*getHandle)(const void* handle) = nullptr;
    void (*setHandle)(void* handle, Object* target) = nullptr;
};

/// Fills in the identity, the name and the scope.
void NameType(Type& type, const std::type_info& identity);
/// Records `base` and takes over its fields, methods and checks.
void InheritType(Type& type, BaseType base);

}  // namespace engine
