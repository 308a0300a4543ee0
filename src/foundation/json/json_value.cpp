/*
 * Decides which fields of a type the codec sees, and moves a read value into typed storage. Field
 * lists come from the type description, except for vectors, quaternions and colours, whose float
 * components are listed by a fixed table. Storing compares types by the address of their
 * descriptions, looking through an optional or shared pointer first, and then picks the setter by
 * the target's kind.
 */
#include "foundation/json/json_value.h"

#include <map>

#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace foundation {
namespace {

using engine::Field;
using engine::Type;
using engine::TypeKind;
using engine::TypeOf;

/// For types that are nothing but floats, named by one letter each.
std::vector<Field> FloatFields(std::string_view letters) {
    std::vector<Field> fields;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // Counts floats from the start of the record, so the members must lie side by side in the
        // order of the letters: for "rgba", 'b' has i = 2 and is the third float.
        const auto address = [i](void* record) -> void* { return static_cast<float*>(record) + i; };
        fields.push_back({.name = {letters[i]}, .type = &TypeOf<float>, .address = address});
    }
    return fields;
}

const std::vector<Field>& FieldsOf(const Type& type) {
    static_assert(offsetof(engine::Quaternion, x) == 0);
    // Built once and kept, since PublicFields hands out pointers into these vectors.
    static const std::map<const Type*, std::vector<Field>> components{
        {&TypeOf<engine::Vector2>(), FloatFields("xy")},   {&TypeOf<engine::Vector3>(), FloatFields("xyz")},
        {&TypeOf<engine::Vector4>(), FloatFields("xyzw")}, {&TypeOf<engine::Quaternion>(), FloatFields("xyzw")},
        {&TypeOf<engine::Color>(), FloatFields("rgba")},
    };
    const auto found = components.find(&type);
    return found != components.end() ? found->second : type.fields;
}

}  // namespace

std::vector<const Field*> PublicFields(const Type& type) {
    std::vector<const Field*> fields;
    for (const Field& field : FieldsOf(type)) {
        if (field.FindMark<NonPublic>() == nullptr) {
            fields.push_back(&field);
        }
    }
    return fields;
}

bool TryStore(const JsonValue& value, const Type& type, void* target) {
    if (value.IsNull()) {
        return false;
    }
    // Comes before the type check, because an untyped target takes a value of whatever type.
    if (&type == &TypeOf<JsonValue>()) {
        *static_cast<JsonValue*>(target) = value;
        return true;
    }
    // Types must match exactly, with no number conversion: an int value is refused for a float
    // target.
    if (value.GetType() != &WithoutNullable(type)) {
        return false;
    }
    if (type.kind == TypeKind::Optional) {
        type.insert(target, nullptr, value.Address());
    } else if (type.kind == TypeKind::Shared) {
        type.setShared(target, value.Pointer());
    } else if (type.assign != nullptr) {
        type.assign(target, value.Address());
    } else {
        return false;
    }
    return true;
}

const Type& WithoutNullable(const Type& type) {
    return type.kind == TypeKind::Optional || type.kind == TypeKind::Shared ? type.element() : type;
}

}  // namespace foundation
