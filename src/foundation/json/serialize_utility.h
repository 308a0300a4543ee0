#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/json/json_value.h"

namespace foundation {

/// A field's mark that keeps it out of `GetDeepFields`.
struct NonSerialized {};

/// One field's value as JSON text, to be given to another object.
struct SerializedField {
    static void Describe(engine::TypeBuilder<SerializedField>& type);

    /// Does nothing unless `obj` has the field and the text reads as its type.
    void ApplyValue(const engine::Boxed& obj) const;

    std::string field;
    std::string jsonValue;
};

/// Looks at the described fields of objects, those of their bases included. An `attribute` is the type of a mark.
namespace SerializeUtility {

enum class FieldFlags { Public, All };

/// The type's own field hides a base's. Null when there is none.
const engine::Field* GetDeepField(const engine::Type& type, std::string_view name, FieldFlags flags = FieldFlags::All);
/// The type's own first, then level by level up.
std::vector<const engine::Field*> GetDeepFields(const engine::Type& type, FieldFlags flags = FieldFlags::All);

/// The values are the object's own, not copies.
JsonObject FindFields(const engine::Boxed& target, const std::type_info* attribute);
/// The marked fields of `instance` whose JSON differs from that of the same field of `original`.
std::vector<SerializedField> DiffFields(const engine::Boxed& original, const engine::Boxed& instance,
                                        const std::type_info* attribute);

}  // namespace SerializeUtility

}  // namespace foundation
