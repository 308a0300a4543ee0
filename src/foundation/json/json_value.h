#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/boxed.h"
#include "foundation/json/ordered_map.h"

namespace foundation {

/// The untyped target. It reads as an `int`, a `float`, a `bool`, a `std::string`, a `JsonArray`, a `JsonObject`, or
/// what a converter makes of one.
using JsonValue = engine::Boxed;
using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<std::string, JsonValue>;

/// How many objects and arrays may lie inside each other.
inline constexpr int kMaxJsonDepth = 200;

/// A field's mark that hides it from the JSON codec.
struct NonPublic {};

/// The fields that the codec reads and writes: the described ones, and the components of vectors and colours.
std::vector<const engine::Field*> PublicFields(const engine::Type& type);

/// Stores a value that was read for `type`, putting it into an optional or a pointer where the type is one. False, and
/// nothing changes, when the value is null or of another type.
bool TryStore(const JsonValue& value, const engine::Type& type, void* target);

/// The element of an optional or a shared pointer; any other type itself.
const engine::Type& WithoutNullable(const engine::Type& type);

}  // namespace foundation
