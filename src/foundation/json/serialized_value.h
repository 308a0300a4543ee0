#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/reflect/boxed.h"

namespace foundation {

/// Only those up to `Vector3` carry a value.
enum class SerializedType {
    Boolean = 1,
    Integer,
    Float,
    String,
    ObjectReference,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    AnimationCurve,
    Bounds,
    Gradient,
    Quaternion,
    Generic,
};
void DescribeEnum(engine::TypeBuilder<SerializedType>& type);

/// A named value of one of a few simple types, in a form that files can hold.
class SerializedValue {
public:
    static void Describe(engine::TypeBuilder<SerializedValue>& type);

    SerializedValue() = default;
    // A type that has no tag is a `KeyNotFoundError`.
    SerializedValue(const engine::Boxed& value, std::string name);
    SerializedValue(const engine::Type* pType, std::string name);
    void SetParameterType(const engine::Type* pType);

    /// Null when the tag carries none.
    engine::Boxed Value() const;
    /// An `InvalidCastError` for a value of another type than the tag's.
    void SetValue(const engine::Boxed& value);

    SerializedType parameterType{};
    std::string parameterName;

private:
    /// The field that holds the value; null when the tag carries none.
    const engine::Field* ValueField() const;

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    engine::Ref<engine::Object> objectValue;
    engine::Vector2 vector2Value{};
    engine::Vector3 vector3Value{};
};

}  // namespace foundation
