#pragma once

#include <string_view>

#include "foundation/json/json_value.h"

namespace foundation {

/// Gives a type that cannot be mapped field by field the form of a JSON object.
class JSONCustomConverter {
public:
    virtual ~JSONCustomConverter() = default;

    bool IsCanBeDeserialized(std::string_view type) const { return type == _name; }
    bool IsCanBeDeserialized(const engine::Type& type) const { return &type == &_type; }

    /// An `InvalidCastError` for a value of another type.
    virtual JsonObject Serialize(const JsonValue& obj) const = 0;
    /// A `FormatError` when an entry is missing.
    virtual JsonValue Deserialize(const JsonObject& obj) const = 0;

protected:
    JSONCustomConverter(std::string_view name, const engine::Type& type) : _name(name), _type(type) {}

private:
    std::string_view _name;
    const engine::Type& _type;
};

class JSONDateTimeConverter final : public JSONCustomConverter {
public:
    JSONDateTimeConverter();
    JsonObject Serialize(const JsonValue& obj) const override;
    JsonValue Deserialize(const JsonObject& obj) const override;
};

/// Writes no "__type" entry, so a key frame reads back only as a part of a curve.
class JSONKeyFrameConverter final : public JSONCustomConverter {
public:
    JSONKeyFrameConverter();
    JsonObject Serialize(const JsonValue& obj) const override;
    JsonValue Deserialize(const JsonObject& obj) const override;
};

class JSONAnimationCurveConverter final : public JSONCustomConverter {
public:
    JSONAnimationCurveConverter();
    JsonObject Serialize(const JsonValue& obj) const override;
    JsonValue Deserialize(const JsonObject& obj) const override;
};

inline constexpr const char* kJsonTypeKey = "__type";

// Both give null when there is no such converter.
const JSONCustomConverter* FindJsonConverter(const engine::Type& type);
const JSONCustomConverter* FindJsonConverter(std::string_view typeName);

}  // namespace foundation
