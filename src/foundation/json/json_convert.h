#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/json_parser.h"
#include "foundation/json/json_serializer.h"

namespace foundation {

/// The SDK's JSON codec, for any described type. A member that may be null is a `std::optional` or a
/// `std::shared_ptr`; null members are not written.
class Json {
public:
    static std::string Serialize(const auto& obj) { return JSONSerializer::Serialize(obj); }

    static JsonValue Deserialize(std::optional<std::string_view> json, const engine::Type& type) {
        return json ? JSONParser::Parse(*json, type) : JsonValue();
    }

    /// None for null and for a broken structure. An empty text, and a value of another type, are errors.
    template <class T>
    static std::optional<T> Deserialize(std::optional<std::string_view> json) {
        JsonValue value = Deserialize(json, engine::TypeOf<T>());
        if (value.IsNull()) {
            return std::nullopt;
        }
        if constexpr (std::same_as<T, JsonValue>) {
            return std::optional<T>(std::in_place, std::move(value));
        } else {
            return std::move(value.As<T>());
        }
    }
};

/// `Json` under the names that the modules use.
class JsonConvert {
public:
    static std::string SerializeObject(const auto& serialize) { return Json::Serialize(serialize); }

    static JsonValue DeserializeObject(std::optional<std::string_view> serialize, const engine::Type& type) {
        return Json::Deserialize(serialize, type);
    }

    template <class T>
    static std::optional<T> DeserializeObject(std::optional<std::string_view> serialize) {
        return Json::Deserialize<T>(serialize);
    }
};

}  // namespace foundation
