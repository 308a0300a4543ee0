#pragma once

#include <string>

#include "foundation/json/json_value.h"

namespace foundation {

/// Keeps a value of any type in a scene or settings file, as JSON text beside the name of its type. That type must be
/// in the type registry, or be a plain number, text or list of those.
class JSONSerializedValue {
public:
    static void Describe(engine::TypeBuilder<JSONSerializedValue>& builder);

    const JsonValue& Value() const { return _value; }
    /// Null has no type name.
    void SetValue(JsonValue value);

    void OnBeforeSerialize();
    /// Reading it from a file does this.
    void OnAfterDeserialize();

private:
    std::string json;
    std::string type;
    JsonValue _value;
};

}  // namespace foundation
