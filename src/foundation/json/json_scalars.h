#pragma once

#include <string>
#include <string_view>

#include "foundation/json/json_value.h"

// What the reader makes of a single word or string, given the type that is wanted.
namespace foundation {

/// Zero when the word is no number of that type. For a type that is no number, or has 16 bits, the result is a
/// `float` if the word has a full stop, else an `int`.
JsonValue ReadJsonNumber(std::string_view word, const engine::Type& type);

/// The text itself, unless an enumeration or a GUID is wanted.
JsonValue ReadJsonText(std::string text, const engine::Type& type);

/// A map's key as a `type`: numbers and texts become each other. A `FormatError` when that is not possible.
JsonValue ConvertJsonKey(const JsonValue& key, const engine::Type& type);

}  // namespace foundation
