/*
 * Keeps one map from names to descriptions, where `Add` enters each type under its short and its
 * full name. The map holds bare pointers, which suits descriptions that are never destroyed.
 */
#include "engine/reflect/type_registry.h"

#include <map>

#include "engine/core/errors.h"

namespace engine {
namespace {

auto& TypesByName() {
    static std::map<std::string, const Type*, std::less<>> types;
    return types;
}

}  // namespace

void TypeRegistry::Add(const Type& type) {
    for (const std::string& name : {type.name, type.FullName()}) {
        // `emplace` leaves an existing entry alone and returns it, so comparing addresses tells a
        // repeated type from a clash.
        if (TypesByName().emplace(name, &type).first->second != &type) {
            throw InvalidOperationError("Two types are called " + name);
        }
    }
}

const Type* TypeRegistry::Find(const std::type_info& identity) {
    for (const auto& [name, type] : TypesByName()) {
        if (*type->identity == identity) {
            return type;
        }
    }
    return nullptr;
}

const Type* TypeRegistry::Find(std::string_view name) {
    const auto found = TypesByName().find(name);
    return found != TypesByName().end() ? found->second : nullptr;
}

}  // namespace engine
