/*
 * Fills described records from JSON. `Populate` hands the tree to `ReadFields`, which finds the
 * field for each member and passes the value through `Replace` to `Read`, where the kind of the
 * type picks a reader. Records and containers lead back into the same methods for what they hold.
 * A reader answers false for a value that does not fit, and the nearest `ReadFields` turns that
 * into a `FormatError` naming the record and the field.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/math/color.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/string_extension.h"
#include "sdk/web/abtest/json_serializer.h"

namespace sdk {
namespace {

using engine::Type;
using engine::TypeKind;
using engine::type_operations::As;
using foundation::StringExtension::EqualsIgnoringCase;
using Json = nlohmann::ordered_json;

template <class Named>
const Named* FindByName(const std::vector<Named>& candidates, std::string_view name) {
    // The exact match goes first, so that of two names differing only in letter case the one meant
    // is found. The result points into `candidates` and lives no longer than it.
    auto found = std::ranges::find(candidates, name, &Named::name);
    if (found == candidates.end()) {
        found = std::ranges::find_if(candidates, [&](const Named& one) { return EqualsIgnoringCase(one.name, name); });
    }
    return found != candidates.end() ? &*found : nullptr;
}

/// Manifests are written by hand, so 5, 5.0 and "5" all count as the same.
std::optional<double> ToNumber(const Json& json) {
    if (json.is_string()) {
        return foundation::ParseNumber<double>(json.get<std::string>());
    }
    if (json.is_boolean()) {
        return json.get<bool>() ? 1.0 : 0.0;
    }
    return json.is_number() ? std::optional(json.get<double>()) : std::nullopt;
}

// Each reader answers whether the value fitted.

bool ReadBool(const Json& json, bool& value) {
    // Texts are settled here and do not go on to `ToNumber`: "TRUE" fits, but "1" does not, while
    // the number 1 does.
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        value = EqualsIgnoringCase(text, "true");
        return value || EqualsIgnoringCase(text, "false");
    }
    const std::optional<double> number = ToNumber(json);
    value = number.value_or(0.0) != 0.0;
    return number.has_value();
}

bool ReadInteger(const Json& json, const Type& type, void* value) {
    const std::optional<double> number = ToNumber(json);
    // Written with a negation so that NaN is refused too. The bound keeps `llrint` within 64 bits.
    if (!number || !(std::abs(*number) < 0x1p63)) {
        return false;
    }
    // An integer is taken directly because a double is exact only up to 2^53: 9007199254740993
    // would become 9007199254740992. Other numbers are rounded, so 4.6 gives 5.
    const std::int64_t whole = json.is_number_integer() ? json.get<std::int64_t>() : std::llrint(*number);
    type.setInteger(value, whole);
    // Reading back shows whether the field was too narrow: 300 in an unsigned byte comes back as
    // 44. The sign is tested apart, as -1 in an unsigned field of 64 bits could come back as -1.
    return type.getInteger(value) == whole && (type.isSigned || whole >= 0);
}

bool ReadEnum(const Json& json, const Type& type, void* value) {
    const engine::EnumValue* named = json.is_string() ? FindByName(type.enumValues, json.get<std::string>()) : nullptr;
    // A text that is no known name is still tried as a number, so "2" works like 2. Numbers are
    // not compared with the listed values.
    return ReadInteger(named != nullptr ? Json(named->value) : json, type, value);
}

template <class Real>
bool ReadReal(const Json& json, Real& value) {
    const std::optional<double> number = ToNumber(json);
    // Refuses NaN, infinity and what is too large for the type, such as 1e39 for a float.
    if (!number || !(std::abs(*number) <= std::numeric_limits<Real>::max())) {
        return false;
    }
    value = static_cast<Real>(*number);
    return true;
}

bool ReadString(const Json& json, std::string& value) {
    if (json.is_structured()) {
        return false;
    }
    // Null becomes an empty text, and a number or boolean its JSON text: 5 gives "5".
    value = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
    return true;
}

class Reader {
public:
    explicit Reader(JsonSerializerSettings settings) : _settings(settings) {}

    void ReadFields(const Json& json, const Type& type, void* record) const {
        // JSON null has no items, so nothing happens for it. When a member does not fit, those
        // before it have already been written.
        for (const auto& [name, member] : json.items()) {
            const engine::Field* field = FindByName(type.fields, name);
            if (field != nullptr && !Replace(member, field->type(), field->In(record))) {
                throw engine::FormatError(
                    fmt::format("A JSON {} does not fit {}.{}", member.type_name(), type.name, field->name));
            }
        }
    }

private:
    /// Leaves the old value when the new one does not fit.
    bool Replace(const Json& json, const Type& type, void* value) const {
        if (type.create == nullptr || type.assign == nullptr) {
            return Read(json, type, value);
        }
        // Reading into a new value makes a nested object replace the old one whole: what it does
        // not name gets the default and not the former value. It also lets the readers write
        // before they know whether the value fits.
        const std::shared_ptr<void> fresh = type.create();
        const bool fits = Read(json, type, fresh.get());
        if (fits) {
            type.assign(value, fresh.get());
        }
        return fits;
    }

    bool Read(const Json& json, const Type& type, void* value) const {
        switch (type.kind) {
            case TypeKind::Bool:
                return ReadBool(json, As<bool>(value));
            case TypeKind::Integer:
                return ReadInteger(json, type, value);
            case TypeKind::Enum:
                return ReadEnum(json, type, value);
            case TypeKind::Real:
                return type.size == sizeof(float) ? ReadReal(json, As<float>(value))
                                                  : ReadReal(json, As<double>(value));
            case TypeKind::String:
                return ReadString(json, As<std::string>(value));
            case TypeKind::Record:
                return ReadRecord(json, type, value);
            case TypeKind::List:
            case TypeKind::Map:
            case TypeKind::Optional:
            case TypeKind::Shared:
                // Null fits and adds nothing, so a field read through `Replace` ends up empty.
                return json.is_null() || ReadContainer(json, type, value);
            case TypeKind::Handle:
                return false;
        }
    }

    bool ReadRecord(const Json& json, const Type& type, void* value) const {
        // Both types are recognised by the address of their description and read in their own way,
        // before the general case of a described record.
        if (&type == &engine::TypeOf<engine::Color>()) {
            return ReadColor(json, As<engine::Color>(value));
        }
        if (&type == &engine::TypeOf<JsonObject>()) {
            As<JsonObject>(value) = JsonObject::From(json);
        } else if (json.is_object()) {
            ReadFields(json, type, value);
        }
        // Null leaves the value as it was created. A misfit deeper inside does not come back as
        // false but is thrown by the inner `ReadFields`.
        return json.is_object() || json.is_null();
    }

    bool ReadColor(const Json& json, engine::Color& color) const {
        if (json.is_string() && _settings.convertsColors) {
            const std::optional<engine::Color> named = engine::Color::FromHex(json.get<std::string>());
            color = named.value_or(color);
            return named.has_value();
        }
        const auto channel = [&](const char* name, float& value) {
            // A channel that is absent keeps its value: {"r": 1} sets red alone. One that is
            // present but no number refuses the colour.
            return !json.contains(name) || ReadReal(json[name], value);
        };
        return json.is_object() && channel("r", color.r) && channel("g", color.g) && channel("b", color.b) &&
               channel("a", color.a);
    }

    bool ReadContainer(const Json& json, const Type& type, void* value) const {
        if (type.kind == TypeKind::Optional || type.kind == TypeKind::Shared) {
            return Insert(json, type, value, nullptr);
        }
        if (type.kind == TypeKind::List) {
            // The test itself does the inserting and stops at the first item that does not fit,
            // which refuses the whole list.
            return json.is_array() &&
                   std::ranges::all_of(json, [&](const Json& item) { return Insert(item, type, value, nullptr); });
        }
        for (const auto& [name, member] : json.items()) {
            const std::shared_ptr<void> key = type.key().create();
            // Member names are texts, but they are read as the key's type, so "3" serves as the
            // key 3 in a map with integer keys.
            if (!Read(name, type.key(), key.get()) || !Insert(member, type, value, key.get())) {
                return false;
            }
        }
        // Tested at the end because `items` also walks an array, with the indices as names; such a
        // value is refused here.
        return json.is_object();
    }

    bool Insert(const Json& json, const Type& container, void* value, const void* key) const {
        const Type& type = container.element();
        const std::shared_ptr<void> element = type.create != nullptr ? type.create() : nullptr;
        // An element type that cannot be created is refused like a value that does not fit.
        if (!element || !Read(json, type, element.get())) {
            return false;
        }
        // A shared field is given the pointer to the new element itself, the other containers only
        // its address.
        if (container.kind == TypeKind::Shared) {
            container.setShared(value, element);
        } else {
            container.insert(value, key, element.get());
        }
        return true;
    }

    JsonSerializerSettings _settings;
};

}  // namespace

void JsonSerializer::Populate(const JsonObject& json, const Type& type, void* record) const {
    // For an object that is none `Tree` gives JSON null, and the record stays untouched.
    Reader(_settings).ReadFields(json.Tree(), type, record);
}

}  // namespace sdk
