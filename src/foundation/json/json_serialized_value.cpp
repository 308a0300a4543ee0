/*
 * Stores a value of any type as JSON text with a type name, and rebuilds it from the two. Setting
 * a value refreshes both texts; loading reads the fields first, resolves the name to a type,
 * parses the text towards it and sets the result as the new value. Names are matched against a
 * fixed set of plain types before the registry is asked.
 */
#include "foundation/json/json_serialized_value.h"

#include "engine/assets/data_node.h"
#include "foundation/container/type_name_helper.h"
#include "foundation/json/json_convert.h"

namespace foundation {
namespace {

using engine::Type;
using engine::TypeOf;

template <class... Plain>
std::vector<const Type*> AloneAndInLists() {
    // Expands to the types themselves, followed by a vector of each.
    return {&TypeOf<Plain>()..., &TypeOf<std::vector<Plain>>()...};
}

const Type& TypeNamed(const std::string& name) {
    if (name.empty()) {
        // A null value is saved without a name, and this lets its text be read back with no type
        // in mind.
        return TypeOf<JsonValue>();
    }
    for (const Type* plain :
         AloneAndInLists<bool, int, std::int64_t, float, double, std::string, JsonValue, JsonObject>()) {
        if (TypeNameHelper::GetTypeDisplayName(*plain) == name) {
            return *plain;
        }
    }
    const Type* registered = engine::TypeRegistry::Find(name);
    if (registered == nullptr) {
        throw engine::DataError("there is no type " + name);
    }
    return *registered;
}

}  // namespace

void JSONSerializedValue::Describe(engine::TypeBuilder<JSONSerializedValue>& builder) {
    builder.Field("json", &JSONSerializedValue::json);
    builder.Field("type", &JSONSerializedValue::type);
    builder.ReadWith([](JSONSerializedValue& holder, const engine::DataNode& node) {
        node.ReadFields(TypeOf<JSONSerializedValue>(), &holder);
        try {
            // Must follow `ReadFields`, which fills the two texts it works from. Errors are passed
            // to the node, so that they are reported for the place in the file.
            holder.OnAfterDeserialize();
        } catch (const engine::Error& error) {
            node.Fail(error.what());
        }
    });
}

void JSONSerializedValue::SetValue(JsonValue value) {
    _value = std::move(value);
    json = JsonConvert::SerializeObject(_value);
    const bool isRegistered = !_value.IsNull() && engine::TypeRegistry::Find(*_value.GetType()->identity) != nullptr;
    // Registered types use the full name that the registry is searched by; others use the display
    // name that `TypeNamed` compares.
    type = isRegistered ? _value.GetType()->FullName() : TypeNameHelper::GetTypeDisplayName(_value).value_or("");
}

void JSONSerializedValue::OnBeforeSerialize() {
    if (!_value.IsNull()) {
        // Writes the text again because the held value may refer to an object that has changed
        // since `SetValue`.
        json = JsonConvert::SerializeObject(_value);
    }
}

void JSONSerializedValue::OnAfterDeserialize() {
    if (!json.empty()) {
        // Going through `SetValue` also rewrites both texts, so the type name follows what was
        // actually read, which may differ from the type asked for.
        SetValue(JsonConvert::DeserializeObject(json, TypeNamed(type)));
    }
}

}  // namespace foundation
