/*
 * Creates boxes through a type's own factory, refusing types that have none, and words the error
 * of a failed cast.
 */
#include "engine/reflect/boxed.h"

namespace engine {

Boxed Boxed::Create(const Type& type) {
    if (type.create == nullptr) {
        throw InvalidOperationError("A " + type.name + " cannot be created without arguments");
    }
    return {type, type.create()};
}

void Boxed::ThrowInvalidCast(const Type& wanted) const {
    throw InvalidCastError("Cannot cast " + (IsNull() ? "null" : _type->name) + " to " + wanted.name);
}

}  // namespace engine
