/*
 * Finds a type's fields by walking its bases, and uses them to list, compare and set values by
 * name. The lookups share FieldsUpwards, whose derived-first order decides which of two fields
 * with one name wins. DiffFields turns marked fields into JSON text, and ApplyValue later reads
 * such text back into another object.
 */
#include "foundation/json/serialize_utility.h"

#include "foundation/json/json_convert.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {
namespace {

using engine::Boxed;
using engine::Field;
using engine::Type;
using SerializeUtility::FieldFlags;

/// `fields` are those of `type` as a derived type lists them: each base's in turn, then its own.
void CollectUpwards(const Type& type, std::span<const Field> fields, std::vector<const Field*>& collected) {
    // Suppose A has 2 fields, B adds 1 and D adds 2, so D lists a1 a2 b1 d1 d2. For D, inherited
    // is 3, so d1 d2 are taken first; the call for B gets the first 3 and takes b1, then A gives
    // a1 a2.
    std::size_t inherited = 0;
    for (const engine::BaseType& base : type.bases) {
        inherited += base.type->fields.size();
    }
    for (const Field& own : fields.subspan(inherited)) {
        collected.push_back(&own);
    }
    for (const engine::BaseType& base : type.bases) {
        // The span is cut from the outermost type's list, so the collected pointers lead there and
        // not into the bases' own lists. With several bases, one base and all above it come before
        // the next.
        CollectUpwards(*base.type, fields.first(base.type->fields.size()), collected);
        fields = fields.subspan(base.type->fields.size());
    }
}

std::vector<const Field*> FieldsUpwards(const Type& type, FieldFlags flags) {
    std::vector<const Field*> fields;
    CollectUpwards(type, type.fields, fields);
    std::erase_if(fields,
                  [&](const Field* each) { return flags == FieldFlags::Public && each->FindMark<NonPublic>(); });
    return fields;
}

}  // namespace

void SerializedField::Describe(engine::TypeBuilder<SerializedField>& type) {
    type.Field("field", &SerializedField::field);
    type.Field("jsonValue", &SerializedField::jsonValue);
}

void SerializedField::ApplyValue(const Boxed& obj) const {
    if (const Field* target = obj.IsNull() ? nullptr : SerializeUtility::GetDeepField(*obj.GetType(), field)) {
        // The result of TryStore is dropped on purpose of the contract: a null or a value of
        // another type leaves the field as it was.
        TryStore(Json::Deserialize(jsonValue, target->type()), target->type(), target->In(obj.Address()));
    }
}

const Field* SerializeUtility::GetDeepField(const Type& type, std::string_view name, FieldFlags flags) {
    const std::vector<const Field*> fields = FieldsUpwards(type, flags);
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found != fields.end() ? *found : nullptr;
}

std::vector<const Field*> SerializeUtility::GetDeepFields(const Type& type, FieldFlags flags) {
    std::vector<const Field*> fields = FieldsUpwards(type, flags);
    std::erase_if(fields, [](const Field* each) { return each->FindMark<NonSerialized>() != nullptr; });
    return fields;
}

JsonObject SerializeUtility::FindFields(const Boxed& target, const std::type_info* attribute) {
    JsonObject values;
    if (target.IsNull() || attribute == nullptr) {
        return values;
    }
    const auto isWanted = [&](const std::any& mark) { return mark.type() == *attribute; };
    for (const Field* field : GetDeepFields(*target.GetType())) {
        // Derived fields come first, so a base's marked field is left out once one of the same
        // name is in.
        if (std::ranges::any_of(field->marks, isWanted) && !values.contains(field->name)) {
            values[field->name] = Boxed(field->type(), {target.Pointer(), field->In(target.Address())});
        }
    }
    return values;
}

std::vector<SerializedField> SerializeUtility::DiffFields(const Boxed& original, const Boxed& instance,
                                                          const std::type_info* attribute) {
    const JsonObject before = FindFields(original, attribute);
    std::vector<SerializedField> differences;
    for (const auto& [name, value] : FindFields(instance, attribute)) {
        const std::string json = Json::Serialize(value);
        // Comparing text needs no equality operator on the field's type. A field missing from the
        // original is not reported, so a null original gives no differences. If "hp" goes from 5
        // to 7, the result is {"hp", "7"}; if it stays 5, nothing.
        if (const auto old = before.find(name); old != before.end() && Json::Serialize(old->second) != json) {
            differences.push_back({name, json});
            CustomDebug::LogFormat("{} : {}", name, json);
        }
    }
    return differences;
}

}  // namespace foundation
