/*
 * Turns a single JSON word, text or map key into a value of the wanted type. The parser calls it
 * with pieces it has already cut out. Numbers that cannot be read become zero, whereas unknown
 * enumeration names and unusable keys throw. Keys are converted by way of their text, which lets
 * quoted numbers serve as number keys.
 */
#include "foundation/json/json_scalars.h"

#include "engine/core/errors.h"
#include "foundation/extensions/guid.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/string_extension.h"
#include "foundation/json/json_serializer.h"

namespace foundation {
namespace {

using engine::Type;
using engine::TypeKind;

JsonValue MakeInteger(const Type& type, std::int64_t number) {
    JsonValue value = JsonValue::Create(type);
    type.setInteger(value.Address(), number);
    return value;
}

/// Null when the text is no number in the range of `type`.
JsonValue ParseTyped(std::string_view text, const Type& type) {
    const auto orNull = [](auto number) { return number ? JsonValue(*number) : JsonValue(); };
    if (type.kind == TypeKind::Real) {
        return type.size == sizeof(float) ? orNull(ParseNumber<float>(text)) : orNull(ParseNumber<double>(text));
    }
    if (type.kind != TypeKind::Integer) {
        return {};
    }
    std::optional<std::int64_t> number = ParseNumber<std::int64_t>(text);
    if (!type.isSigned) {
        // Values above the signed range need the unsigned reading and are kept in the same 64
        // bits: 18446744073709551615 becomes -1 here, and the serializer casts it back.
        number = ParseNumber<std::uint64_t>(text);
    }
    const JsonValue value = MakeInteger(type, number.value_or(0));
    // Reading the stored number back is the range check: 300 cannot come back from a one-byte
    // type, so the result is null. Text that is no number leaves `number` empty, which equals no
    // integer, so the 0 stored above is never returned.
    return number == type.getInteger(value.Address()) ? value : JsonValue();
}

/// A number, or names separated by commas, which combine as flags.
JsonValue ParseEnum(std::string_view text, const Type& type) {
    // Tried before the names, so that the quoted number the serializer writes for a value without
    // a name reads back.
    if (const std::optional<int> number = ParseNumber<int>(text)) {
        return MakeInteger(type, *number);
    }
    std::int64_t flags = 0;
    for (const std::string& name : StringExtension::Split(text, ',')) {
        const engine::EnumValue* member = type.FindEnumValue(Trim(name));
        if (member == nullptr) {
            throw engine::ArgumentError("'" + name + "' is not a member of " + type.name);
        }
        // With members of values 1 and 2, naming both gives 3. Spaces around a name are trimmed
        // before the lookup.
        flags |= member->value;
    }
    return MakeInteger(type, flags);
}

}  // namespace

JsonValue ReadJsonNumber(std::string_view word, const Type& type) {
    if (type.kind == TypeKind::Enum) {
        return MakeInteger(type, StringExtension::ParseInt(word));
    }
    if (type.kind == TypeKind::Real || (type.kind == TypeKind::Integer && type.size != sizeof(std::int16_t))) {
        const JsonValue value = ParseTyped(word, type);
        // `ParseTyped` reports failure as null, and a freshly created number takes its place.
        return value.IsNull() ? JsonValue::Create(type) : value;
    }
    if (word.find('.') != std::string_view::npos) {
        return StringExtension::ParseFloat(word);
    }
    return StringExtension::ParseInt(word);
}

JsonValue ReadJsonText(std::string text, const Type& type) {
    if (type.kind == TypeKind::Enum) {
        return ParseEnum(text, type);
    }
    if (&type == &engine::TypeOf<Guid>()) {
        return Guid::Parse(text);
    }
    return text;
}

JsonValue ConvertJsonKey(const JsonValue& key, const Type& type) {
    if (key.GetType() == &type) {
        return key;
    }
    const std::string* quoted = key.TryAs<std::string>();
    const bool isScalar = quoted != nullptr || key.TryAs<int>() != nullptr || key.TryAs<float>() != nullptr;
    // The text is needed before the check below, because the error message quotes it.
    const std::string text = quoted != nullptr ? *quoted : JSONSerializer::Serialize(key);
    // A key "12" for an `int` map becomes 12, and a bare 7 for a text map becomes "7". Types other
    // than text, real and integer give null here, so they pass only if the key already had that
    // type.
    JsonValue converted = type.kind == TypeKind::String ? JsonValue(text) : ParseTyped(text, type);
    if (!isScalar || converted.IsNull()) {
        throw engine::FormatError("The key " + text + " cannot be converted to " + type.name);
    }
    return converted;
}

}  // namespace foundation
