/*
 * Fills values of described types from JSON. `DataNode::ReadInto` picks a reader by the type's
 * kind, and the readers of containers and records call it again for elements and fields, so nested
 * data is read by recursion. Values are written in place as the reading goes on, so a failure may
 * leave a record half changed. `Verify` comes last, when a record has all its fields.
 */
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/data_node.h"
#include "engine/core/errors.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

using type_operations::As;

void Expect(const DataNode& node, bool holds, std::string_view what) {
    if (!holds) {
        node.Fail(fmt::format("expected {}", what));
    }
}

// JSON's 3.0 is not a whole number here, though it equals 3.
void ReadInteger(const DataNode& node, const Type& type, void* value) {
    Expect(node, node.Json().is_number_integer(), "a whole number");
    const auto number = node.Json().get<std::int64_t>();
    type.setInteger(value, number);
    // Reading the value back shows whether it fitted, but not whether its sign was lost. A JSON
    // number of 18446744073709551615 turns into -1 as a 64-bit integer while it stays positive as
    // a double, and -1 could survive the round trip through an unsigned field of 64 bits. Both are
    // refused here.
    const bool keepsSign = (number < 0) == (node.Json().get<double>() < 0) && (type.isSigned || number >= 0);
    if (type.getInteger(value) != number || !keepsSign) {
        node.Fail("the number is out of range");
    }
}

void ReadReal(const DataNode& node, const Type& type, void* value) {
    Expect(node, node.IsNumber(), "a number");
    const auto number = node.Json().get<double>();
    if (type.size == sizeof(double)) {
        As<double>(value) = number;
    } else if (std::abs(number) <= std::numeric_limits<float>::max()) {
        As<float>(value) = static_cast<float>(number);
    } else {
        node.Fail("the number is out of range");
    }
}

// Serves enumeration values and map keys alike. A null `found` means that the lookup failed, and
// the complaint then lists the names that would do.
void SetEnum(const DataNode& node, const Type& type, void* value, const EnumValue* found) {
    if (found == nullptr) {
        std::string names;
        for (const EnumValue& known : type.enumValues) {
            names += (names.empty() ? "" : ", ") + known.name;
        }
        node.Fail(fmt::format("expected a {}: {}", type.name, names));
    }
    type.setInteger(value, found->value);
}

// A number must equal one of the listed values, so it can't bring in an unnamed one.
void ReadEnum(const DataNode& node, const Type& type, void* value) {
    SetEnum(node, type, value,
            node.IsNumber() ? type.FindEnumValue(node.As<std::int64_t>()) : type.FindEnumValue(node.As<std::string>()));
}

// Reads into a separate element first, so a broken one never enters the container. Only maps pass
// a `key`.
void Insert(const DataNode& node, const Type& container, void* value, const void* key = nullptr) {
    const auto element = container.element().create();
    node.ReadInto(container.element(), element.get());
    container.insert(value, key, element.get());
}

void ReadMap(const DataNode& node, const Type& type, void* value) {
    const Type& keyType = type.key();
    for (const auto& [name, member] : node.Members()) {
        const auto key = keyType.create();
        if (keyType.kind == TypeKind::Enum) {
            // The name itself is looked up, so an enumeration key can't be written as a number.
            SetEnum(member, keyType, key.get(), keyType.FindEnumValue(name));
        } else {
            Expect(member, keyType.kind == TypeKind::String, "a map keyed by texts or names");
            As<std::string>(key.get()) = name;
        }
        Insert(member, type, value, key.get());
    }
}

/// A path names a shared asset; anything else is an asset of its own, written in place.
std::shared_ptr<void> ReadAsset(const DataNode& node, const Type& type) {
    if (node.IsString()) {
        const auto path = node.As<std::string>();
        // Asked first so that the complaint names the node holding the path, not just the file
        // that is absent.
        if (!Assets::Exists(path)) {
            node.Fail(fmt::format("there is no file \"{}\"", path));
        }
        return Assets::Load(type, path);
    }
    // A type that has a loader but no reader, such as `AudioClip`, can't be written in place,
    // because its fields would not make it whole.
    Expect(node, type.create != nullptr && (type.read || !type.load), "the path of a file");
    auto asset = type.create();
    node.ReadInto(type, asset.get());
    return asset;
}

void ReadContainer(const DataNode& node, const Type& type, void* value) {
    // What the file says replaces the old contents instead of adding to them, also when a settings
    // override is read over existing values. Null therefore means empty for every kind handled
    // here.
    type.clear(value);
    if (node.IsNull()) {
        return;
    }
    if (type.kind == TypeKind::List) {
        for (const DataNode& element : node.Elements()) {
            Insert(element, type, value);
        }
    } else if (type.kind == TypeKind::Map) {
        ReadMap(node, type, value);
    } else if (type.kind == TypeKind::Optional) {
        // An optional holds the node itself, as its single element.
        Insert(node, type, value);
    } else if (type.kind == TypeKind::Shared) {
        type.setShared(value, ReadAsset(node, type.element()));
    } else {
        // What remains is a handle, whose text needs a resolver given by `With`.
        type.setHandle(value, node.Resolve(node.As<std::string>(), type.element()));
    }
}

/// One number stands for all components.
template <class Vector>
Vector ReadVector(const DataNode& node) {
    if (node.IsNumber()) {
        return Vector(node.As<float>());
    }
    Expect(node, node.IsArray() && std::ssize(node.Json()) == Vector::length(),
           fmt::format("{} numbers", Vector::length()));
    const auto numbers = node.As<std::vector<float>>();
    Vector vector{};
    // Writes onward from `x`, so the components must be consecutive floats. The length check above
    // keeps this within the vector.
    std::ranges::copy(numbers, &vector.x);
    return vector;
}

Color ReadColor(const DataNode& node) {
    if (node.IsString()) {
        const std::optional<Color> color = Color::FromHex(node.As<std::string>());
        Expect(node, color.has_value(), R"(a colour as "#RRGGBB" or "#RRGGBBAA")");
        // `Expect` has thrown if there is no colour, so the fallback is never used.
        return color.value_or(kClear);
    }
    // Three numbers get an alpha of 1. A lone number has size 1 and so goes the four-component
    // way: 0.5 sets alpha to 0.5 too.
    const Vector4 rgba = node.Json().size() == 3 ? Vector4(ReadVector<Vector3>(node), 1) : ReadVector<Vector4>(node);
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

// The mathematical types are told apart by the address of their `Type` and skip `Verify`.
void ReadRecord(const DataNode& node, const Type& type, void* value) {
    if (&type == &TypeOf<Vector2>()) {
        As<Vector2>(value) = ReadVector<Vector2>(node);
    } else if (&type == &TypeOf<Vector3>()) {
        As<Vector3>(value) = ReadVector<Vector3>(node);
    } else if (&type == &TypeOf<Vector4>()) {
        As<Vector4>(value) = ReadVector<Vector4>(node);
    } else if (&type == &TypeOf<Quaternion>()) {
        As<Quaternion>(value) = FromEuler(ReadVector<Vector3>(node));
    } else if (&type == &TypeOf<Color>()) {
        As<Color>(value) = ReadColor(node);
    } else {
        // A type's own reader must not call `ReadInto` for the same type and node, which would
        // lead back here without end; `ReadFields` avoids that.
        type.read ? type.read(value, node) : node.ReadFields(type, value);
        node.Verify(type, value);
    }
}

// Numbers and booleans never count as empty, not even zero or false, so for them a required field
// is always satisfied.
bool IsEmpty(const Type& type, const void* value) {
    if (type.forEach != nullptr) {
        bool isEmpty = true;
        // `forEach` wants a mutable pointer, but the callback changes nothing.
        type.forEach(const_cast<void*>(value), [&](const void*, void*) { isEmpty = false; });
        return isEmpty;
    }
    return (type.kind == TypeKind::String && As<std::string>(value).empty()) ||
           (type.kind == TypeKind::Shared && !type.getShared(value)) ||
           (type.kind == TypeKind::Handle && type.getHandle(value) == nullptr);
}

}  // namespace

// `value` must point to a living object of exactly this `type`, since the casts behind it are
// unchecked.
void DataNode::ReadInto(const Type& type, void* value) const {
    switch (type.kind) {
        case TypeKind::Bool:
            Expect(*this, IsBool(), "true or false");
            type_operations::As<bool>(value) = _json->get<bool>();
            return;
        case TypeKind::String:
            Expect(*this, IsString(), "a text");
            type_operations::As<std::string>(value) = _json->get<std::string>();
            return;
        case TypeKind::Integer:
            return ReadInteger(*this, type, value);
        case TypeKind::Real:
            return ReadReal(*this, type, value);
        case TypeKind::Enum:
            return ReadEnum(*this, type, value);
        case TypeKind::Record:
            return ReadRecord(*this, type, value);
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional:
        case TypeKind::Shared:
        case TypeKind::Handle:
            return ReadContainer(*this, type, value);
    }
}

// Fields that the node doesn't name keep their values, so a second file can be read over a first.
// Required fields are left to `Verify`.
void DataNode::ReadFields(const Type& type, void* record, std::initializer_list<std::string_view> skipped) const {
    for (const auto& [name, member] : Members()) {
        if (std::ranges::find(skipped, name) != skipped.end()) {
            continue;
        }
        const Field* field = type.FindField(name);
        if (field == nullptr) {
            member.Fail(fmt::format("{} has no such field", type.name));
        }
        member.ReadInto(field->type(), field->In(record));
        // Tested after the value is stored, and only for a member written as a single number; the
        // elements of a list are not compared with the range.
        if (field->range && member.IsNumber()) {
            const auto [min, max] = *field->range;
            // As floats, so that a limit written 0.1f admits a value written 0.1.
            const auto number = member.As<float>();
            // Widened to double, 0.1f is about 0.1000000015 and would shut out 0.1 as a lower
            // limit.
            Expect(member, number >= static_cast<float>(min) && number <= static_cast<float>(max),
                   fmt::format("a number from {:g} to {:g}", min, max));
        }
    }
}

// Judges the record, not the node, so a field filled earlier counts even if this node leaves it
// out. Required fields come first, so the checks can rely on them.
void DataNode::Verify(const Type& type, const void* record) const {
    for (const Field& field : type.fields) {
        if (field.isRequired && IsEmpty(field.type(), field.In(record))) {
            Fail(fmt::format("\"{}\" is missing or empty", field.name));
        }
    }
    try {
        for (const auto& check : type.checks) {
            check(record);
        }
    } catch (const DataError& error) {
        Fail(error.what());
    }
}

}  // namespace engine
