/*
 * Walks a described value and appends its JSON text to one growing string. Each value is first
 * stripped of its wrappers, then written as a scalar or passed on as a composite, whose parts come
 * back through the same entry point. A depth count covers the composites still open, which is also
 * how a value that contains itself is caught. Nothing is owned on the way: the views point into
 * the caller's value, which must stay unchanged until the text is done.
 */
#include "foundation/json/json_serializer.h"

#include "engine/core/errors.h"
#include "foundation/extensions/guid.h"
#include "foundation/extensions/number_text.h"
#include "foundation/json/json_converters.h"
#include "foundation/json/json_string.h"

namespace foundation {

using engine::Type;
using engine::TypeKind;
using engine::TypeOf;
using engine::type_operations::As;

std::string JSONSerializer::Serialize(const Type& type, const void* value) {
    JSONSerializer writer;
    // The cast only fits the address into a `View`; the value is read and not written.
    writer.SerializeValue({&type, const_cast<void*>(value)});
    // The request for names holds for one call, so a caller sets it anew each time.
    SerializeEnumAsString = false;
    return std::move(writer._text);
}

JSONSerializer::View JSONSerializer::Unwrap(View value) {
    // Tested before the type is used, so a null at any level of wrapping ends the search.
    if (value.address == nullptr) {
        return value;
    }
    const Type& type = *value.type;
    if (&type == &TypeOf<JsonValue>()) {
        return Unwrap({As<JsonValue>(value.address).GetType(), As<JsonValue>(value.address).Address()});
    }
    void* held = nullptr;
    if (type.kind == TypeKind::Optional) {
        // An empty optional has no element to visit, so `held` stays null and the value is written
        // as null.
        type.forEach(value.address, [&](const void*, void* element) { held = element; });
    } else if (type.kind == TypeKind::Shared) {
        held = type.getShared(value.address).get();
    } else if (type.kind == TypeKind::Handle) {
        held = type.element().fromObject(type.getHandle(value.address));
    } else {
        return value;
    }
    // Wrappers may be nested, as with an optional that holds a shared pointer, so this goes on
    // until a plain value or null is reached.
    return Unwrap({&type.element(), held});
}

void JSONSerializer::SerializeValue(View wrapped) {
    const View value = Unwrap(wrapped);
    if (value.address == nullptr) {
        _text += "null";
    } else if (value.type->kind == TypeKind::String) {
        _text += QuoteJsonString(As<std::string>(value.address));
    } else if (value.type->kind == TypeKind::Bool) {
        _text += As<bool>(value.address) ? "true" : "false";
    } else if (value.type->kind == TypeKind::Integer) {
        SerializeInteger(value);
    } else if (value.type->kind == TypeKind::Enum) {
        SerializeEnum(value);
    } else if (value.type == &TypeOf<float>()) {
        _text += RoundTripText(As<float>(value.address));
    } else if (value.type == &TypeOf<double>()) {
        _text += RoundTripText(As<double>(value.address));
    } else if (value.type == &TypeOf<Guid>()) {
        _text += QuoteJsonString(As<Guid>(value.address).ToString());
    } else {
        SerializeComposite(value);
    }
}

void JSONSerializer::SerializeComposite(View value) {
    // A cycle has no end of its own, so reaching the limit is what reveals it. Siblings do not
    // count together, because the depth drops again after each composite.
    if (++_depth > kMaxJsonDepth) {
        throw engine::InvalidOperationError("The value contains itself, or is nested too deeply for JSON");
    }
    // Asked before the kind is looked at, so that a type with a converter is not written field by
    // field.
    if (const JSONCustomConverter* converter = FindJsonConverter(*value.type)) {
        JsonObject form = converter->Serialize(JsonValue::Borrowing(*value.type, value.address));
        SerializeEntries({&TypeOf<JsonObject>(), &form});
    } else if (value.type->kind == TypeKind::Record) {
        SerializeRecord(value);
    } else {
        SerializeEntries(value);
    }
    --_depth;
}

void JSONSerializer::SerializeEntries(View container) {
    const Type& type = *container.type;
    const bool isMap = type.kind == TypeKind::Map;
    const char* separator = "";
    _text += isMap ? '{' : '[';
    type.forEach(container.address, [&](const void* key, void* element) {
        // The first pass adds nothing and later ones add a comma, so none is left at the end.
        _text += std::exchange(separator, ",");
        if (isMap) {
            // A key takes the same path as a value: an `int` key 5 gives {5:...}, which
            // `ConvertJsonKey` can read back.
            SerializeValue({&type.key(), const_cast<void*>(key)});
            _text += ':';
        }
        SerializeValue({&type.element(), element});
    });
    _text += isMap ? '}' : ']';
}

void JSONSerializer::SerializeRecord(View record) {
    const char* separator = "";
    _text += '{';
    for (const engine::Field* field : PublicFields(*record.type)) {
        // A null field is left out with its name, unlike a null list element, which is written as
        // null. The separator changes only when a field is written, so leaving out the first one
        // puts no comma at the start.
        if (const View value = Unwrap({&field->type(), field->In(record.address)}); value.address != nullptr) {
            _text += std::exchange(separator, ",") + QuoteJsonString(field->name) + ':';
            SerializeValue(value);
        }
    }
    _text += '}';
}

void JSONSerializer::SerializeInteger(View value) {
    // Must come before the number path, since `char` counts as an integer too: 'A' is written as
    // "A" and not as 65.
    if (value.type == &TypeOf<char>()) {
        _text += QuoteJsonString({&As<char>(value.address), 1});
        return;
    }
    const std::int64_t number = value.type->getInteger(value.address);
    // `getInteger` returns signed 64 bits, so a large unsigned value arrives negative; the cast
    // turns -1 back into 18446744073709551615.
    _text += value.type->isSigned ? std::to_string(number) : std::to_string(static_cast<std::uint64_t>(number));
}

void JSONSerializer::SerializeEnum(View value) {
    const std::int64_t number = value.type->getInteger(value.address);
    if (SerializeEnumAsString) {
        const engine::EnumValue* member = value.type->FindEnumValue(number);
        // Combined flags may match no single member: 3 made from 1 and 2 is then written as "3",
        // which `ParseEnum` takes as a number.
        _text += QuoteJsonString(member != nullptr ? member->name : std::to_string(number));
    } else if (value.type->size == sizeof(int) && value.type->isSigned) {
        _text += std::to_string(number);
    } else {
        throw engine::InvalidCastError("The enumeration " + value.type->name + " is not based on int");
    }
}

}  // namespace foundation
