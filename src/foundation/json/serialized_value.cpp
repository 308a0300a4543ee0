/*
 * Keeps one value in the member that its tag selects. The tag, less one, is an index into the
 * first described fields, so the enum, Describe and ValueFields must agree on order.
 * SetParameterType turns a type into a tag, and ValueField turns the tag back into the field that
 * Value and SetValue work on.
 */
#include "foundation/json/serialized_value.h"

#include "foundation/json/json_value.h"

namespace foundation {
namespace {

/// The value fields are described first, in the order of their tags.
std::span<const engine::Field> ValueFields() {
    // Vector3 is 7, so these are the first 7 fields, up to vector3Value; parameterType and
    // parameterName stay out.
    return std::span(engine::TypeOf<SerializedValue>().fields).first(static_cast<std::size_t>(SerializedType::Vector3));
}

}  // namespace

void DescribeEnum(engine::TypeBuilder<SerializedType>& type) {
    using enum SerializedType;
    type.Values({
        {"Boolean", Boolean},
        {"Integer", Integer},
        {"Float", Float},
        {"String", String},
        {"ObjectReference", ObjectReference},
        {"Vector2", Vector2},
        {"Vector3", Vector3},
        {"Vector4", Vector4},
        {"Rect", Rect},
        {"AnimationCurve", AnimationCurve},
        {"Bounds", Bounds},
        {"Gradient", Gradient},
        {"Quaternion", Quaternion},
        {"Generic", Generic},
    });
}

void SerializedValue::Describe(engine::TypeBuilder<SerializedValue>& type) {
    // The first seven calls must keep the order of the enum. Swapping two would make a tag select
    // the wrong member.
    type.Field("boolValue", &SerializedValue::boolValue);
    type.Field("intValue", &SerializedValue::intValue);
    type.Field("floatValue", &SerializedValue::floatValue);
    type.Field("stringValue", &SerializedValue::stringValue);
    type.Field("objectValue", &SerializedValue::objectValue);
    type.Field("vector2Value", &SerializedValue::vector2Value);
    type.Field("vector3Value", &SerializedValue::vector3Value);
    type.Field("parameterType", &SerializedValue::parameterType);
    type.Field("parameterName", &SerializedValue::parameterName);
}

SerializedValue::SerializedValue(const engine::Boxed& value, std::string name)
    : SerializedValue(value.GetType(), std::move(name)) {
    // The delegated constructor has set the tag by now; without it SetValue would find no field
    // and store nothing.
    SetValue(value);
}

SerializedValue::SerializedValue(const engine::Type* pType, std::string name) : parameterName(std::move(name)) {
    SetParameterType(pType);
}

void SerializedValue::SetParameterType(const engine::Type* pType) {
    const std::span<const engine::Field> fields = ValueFields();
    // A null type matches no field, so it ends in the error below.
    const auto found = std::ranges::find(fields, pType, [](const engine::Field& field) { return &field.type(); });
    if (found == fields.end()) {
        throw engine::KeyNotFoundError("A SerializedValue cannot hold " + (pType != nullptr ? pType->name : "null"));
    }
    // Tags start at 1: float is at index 2, which gives 3, Float.
    parameterType = static_cast<SerializedType>(found - fields.begin() + 1);
}

engine::Boxed SerializedValue::Value() const {
    const engine::Field* field = ValueField();
    if (field == nullptr) {
        return {};
    }
    // The caller gets a box of its own, so changing it leaves this object alone.
    engine::Boxed copy = engine::Boxed::Create(field->type());
    field->type().assign(copy.Address(), field->In(this));
    return copy;
}

void SerializedValue::SetValue(const engine::Boxed& value) {
    // A tag without a value field makes this a no-op, while a null value for a tag that has one
    // throws.
    if (const engine::Field* field = ValueField();
        field != nullptr && !TryStore(value, field->type(), field->In(this))) {
        value.ThrowInvalidCast(field->type());
    }
}

const engine::Field* SerializedValue::ValueField() const {
    // The default tag 0 wraps round to the largest size_t and fails the range test, as does
    // Vector4, where 8 - 1 = 7 is not below 7.
    const auto index = static_cast<std::size_t>(parameterType) - 1;
    return index < ValueFields().size() ? &ValueFields()[index] : nullptr;
}

}  // namespace foundation
