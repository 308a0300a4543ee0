/*
 * Provides lookup, base conversion and inheritance for type descriptions, and derives their names
 * from C++ type information. Inheriting copies a base's entries into the derived type and wraps
 * their accessors, so that each converts the object pointer before calling the original. A base
 * must therefore be described completely beforehand, and its entries must stay in place
 * afterwards, because the wrappers refer to them.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>

#include "engine/reflect/type_builder.h"

namespace engine {
namespace {

// Gives the first match, or null. The pointer leads into the vector and is good only until that
// vector changes.
template <class Item, class Key, class Member>
const Item* FindBy(const std::vector<Item>& items, const Key& key, Member member) {
    const auto found = std::ranges::find(items, key, member);
    return found != items.end() ? &*found : nullptr;
}

std::string DottedName(const std::type_info& identity) {
    // The demangler allocates with `malloc`, hence `std::free`. It gives null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(identity.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : identity.name();
    // The order matters, since the first pattern contains "::" itself: "a::(anonymous
    // namespace)::B" becomes "a::B" and then "a.B".
    for (const auto& [from, to] :
         {std::pair<std::string_view, const char*>{"(anonymous namespace)::", ""}, {"::", "."}}) {
        for (auto at = name.find(from); at != std::string::npos; at = name.find(from, at)) {
            name.replace(at, from.size(), to);
        }
    }
    return name;
}

/// The last dot outside any template argument list.
std::size_t ScopeEnd(std::string_view name) {
    // In "a.List<b.Item>" the dot inside the brackets is at depth 1 and is skipped, so the result
    // is 1: scope "a", name "List<b.Item>".
    std::size_t end = std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        depth += static_cast<int>(name[i] == '<') - static_cast<int>(name[i] == '>');
        if (name[i] == '.' && depth == 0) {
            end = i;
        }
    }
    return end;
}

}  // namespace

std::string Type::FullName() const {
    return scope.empty() ? name : scope + "." + name;
}

const Field* Type::FindField(std::string_view fieldName) const {
    return FindBy(fields, fieldName, &Field::name);
}

const Method* Type::FindMethod(std::string_view methodName) const {
    return FindBy(methods, methodName, &Method::name);
}

const EnumValue* Type::FindEnumValue(std::string_view valueName) const {
    return FindBy(enumValues, valueName, &EnumValue::name);
}

const EnumValue* Type::FindEnumValue(std::int64_t value) const {
    return FindBy(enumValues, value, &EnumValue::value);
}

bool Type::Is(const Type& base) const {
    return this == &base || std::ranges::any_of(bases, [&](const BaseType& own) { return own.type->Is(base); });
}

void* Type::Upcast(void* value, const Type& base) const {
    if (this == &base) {
        return value;
    }
    const auto way = std::ranges::find_if(bases, [&](const BaseType& own) { return own.type->Is(base); });
    // Converts one level at a time, because each base may lie at another offset within the object.
    return way != bases.end() ? way->type->Upcast(way->upcast(value), base) : nullptr;
}

void NameType(Type& type, const std::type_info& identity) {
    type.identity = &identity;
    type.name = DottedName(identity);
    if (const std::size_t end = ScopeEnd(type.name); end != std::string::npos) {
        type.scope = type.name.substr(0, end);
        type.name.erase(0, end + 1);
    }
}

template <>
const Type& TypeOf<void>() {
    // Never destroyed, so references stay valid while other statics are torn down at exit.
    [[clang::no_destroy]] static const Type described{.name = "void", .identity = &typeid(void)};
    return described;
}

void InheritType(Type& type, BaseType base) {
    type.bases.push_back(base);
    // Copied out because `base` is a parameter and ends with this call, while the wrappers live
    // on.
    const auto upcast = base.upcast;
    for (const Field& field : base.type->fields) {
        // Entries that the base inherited are wrapped already, so conversions chain through
        // several levels.
        type.fields.emplace_back(field).address = [&field, upcast](void* self) { return field.In(upcast(self)); };
    }
    for (const Method& method : base.type->methods) {
        type.methods.emplace_back(method).invoke = [&method, upcast](void* self, int argument) {
            method.invoke(upcast(self), argument);
        };
    }
    for (const Member& member : base.type->members) {
        type.members.emplace_back(member).invoke = [&member, upcast](void* self, std::span<const std::any> arguments) {
            // A member can be invoked without an object; null is then passed on without
            // conversion.
            return member.invoke(self != nullptr ? upcast(self) : nullptr, arguments);
        };
    }
    for (const auto& check : base.type->checks) {
        type.checks.emplace_back([&check, upcast](const void* self) { check(upcast(const_cast<void*>(self))); });
    }
}

}  // namespace engine
