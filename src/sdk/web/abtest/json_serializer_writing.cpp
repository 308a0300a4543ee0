/*
 * Turns a described value into a JSON tree by recursion over its type description. `Write` chooses
 * the JSON form by the kind of the type and passes records and containers on to `WriteRecord` and
 * `WriteContainer`, which call it again for what they hold. The tree is an ordered one, so the
 * fields of a record keep the order in which its type lists them. `ToJson` is the way in from
 * outside and wraps the finished tree.
 */
#include <nlohmann/json.hpp>

#include "engine/math/color.h"
#include "foundation/extensions/number_text.h"
#include "sdk/web/abtest/ab_test_interfaces.h"
#include "sdk/web/abtest/json_serializer.h"

namespace sdk {
namespace {

using engine::Type;
using engine::TypeKind;
using engine::type_operations::As;
using Json = nlohmann::ordered_json;

Json Write(const Type& type, const void* value);

/// Through its shortest text, so that 0.1 is not written as 0.10000000149.
Json WriteFloat(float value) {
    // The float itself, widened to double, is used if its text does not parse back.
    return foundation::ParseNumber<double>(foundation::RoundTripText(value)).value_or(value);
}

Json WriteRecord(const Type& type, const void* value) {
    // Types with a form of their own are known by the address of their description and must be
    // caught before the general walk over the fields.
    if (&type == &engine::TypeOf<JsonObject>()) {
        return As<JsonObject>(value).Tree();
    }
    if (&type == &engine::TypeOf<engine::Color>()) {
        const auto [r, g, b, a] = As<engine::Color>(value);
        return {{"r", WriteFloat(r)}, {"g", WriteFloat(g)}, {"b", WriteFloat(b)}, {"a", WriteFloat(a)}};
    }
    if (&type == &engine::TypeOf<IAbTestData>()) {
        const auto& record = As<IAbTestData>(value);
        // The interface only tells the real type, so the value is written again as that type. The
        // cast to `const void*` yields the start of the complete object, which may differ from the
        // address of the interface within it.
        return Write(record.RecordType(), dynamic_cast<const void*>(&record));
    }
    Json object = Json::object();
    for (const engine::Field& field : type.fields) {
        object[field.name] = Write(field.type(), field.In(value));
    }
    return object;
}

Json WriteContainer(const Type& type, const void* value) {
    // This start value is also the result when nothing is visited: `[]` for a list, `{}` for a
    // map, null for an optional.
    Json json = type.kind == TypeKind::List ? Json::array() : type.kind == TypeKind::Map ? Json::object() : Json();
    type.forEach(const_cast<void*>(value), [&](const void* key, const void* element) {
        Json written = Write(type.element(), element);
        if (type.kind == TypeKind::List) {
            json.push_back(std::move(written));
        } else if (type.kind == TypeKind::Map) {
            const Json name = Write(type.key(), key);
            // JSON names are strings, so a key that is not one takes its JSON text: the integer 5
            // becomes "5".
            json[name.is_string() ? name.get<std::string>() : name.dump()] = std::move(written);
        } else {
            json = std::move(written);
        }
    });
    return json;
}

Json Write(const Type& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Bool:
            return As<bool>(value);
        case TypeKind::Integer:
        case TypeKind::Enum:
            return type.getInteger(value);
        case TypeKind::Real:
            return type.size == sizeof(float) ? WriteFloat(As<float>(value)) : Json(As<double>(value));
        case TypeKind::String:
            return As<std::string>(value);
        case TypeKind::Record:
            return WriteRecord(type, value);
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional:
            return WriteContainer(type, value);
        case TypeKind::Shared: {
            const std::shared_ptr<void> target = type.getShared(value);
            return target ? Write(type.element(), target.get()) : Json();
        }
        case TypeKind::Handle:
            return nullptr;
    }
}

}  // namespace

JsonObject JsonSerializer::ToJson(const Type& type, const void* value) const {
    return JsonObject::From(Write(type, value));
}

}  // namespace sdk
