#pragma once

#include <string_view>

#include "engine/reflect/type_builder.h"

namespace engine {

/// The types that files and settings may name. Each module adds its own in one function, before the first scene.
class TypeRegistry {
public:
    template <class... Types>
    static void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    /// Adding a type again changes nothing; adding another of the same name is an error.
    static void Add(const Type& type);

    /// By name or full name; null when unknown.
    static const Type* Find(std::string_view name);
    /// For the run-time type of an object; null when unknown.
    static const Type* Find(const std::type_info& identity);
};

}  // namespace engine
