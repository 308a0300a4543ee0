/*
 * Turns a bridged Java value into text, as its type name or as compact JSON, choosing the form by
 * which alternative the variant holds.
 */
#include "engine/platform/java_value.h"

#include <array>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/platform/java_object.h"

namespace engine {
namespace {

struct JsonForm {
    nlohmann::json operator()(const auto& plain) const { return plain; }
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    // JavaValue stores a null reference as monostate, so there is an object to ask here.
    nlohmann::json operator()(const JavaRef& object) const {
        return object->IsProxy() ? "callback" : object->ClassName();
    }
    nlohmann::json operator()(const JavaStrings& texts) const {
        auto array = nlohmann::json::array();
        for (const auto& text : texts) {
            array.push_back(text ? nlohmann::json(*text) : nlohmann::json());
        }
        return array;
    }
};

}  // namespace

std::string JavaValue::TypeName() const {
    // Follows the order of Held: index 3 is the 64-bit integer and reads as "long". The reference,
    // index 10, has no entry and is answered by its class name.
    static constexpr std::array kNames{"null",   "boolean",  "int",   "long",   "float",
                                       "String", "String[]", "int[]", "long[]", "byte[]"};
    const JavaRef* object = std::get_if<JavaRef>(&_held);
    return object != nullptr ? (*object)->ClassName() : kNames.at(_held.index());
}

std::string JavaValue::ToJson() const {
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw.
    return std::visit(JsonForm(), _held).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToJson(const JavaArguments& arguments) {
    std::vector<std::string> texts;
    for (const JavaValue& argument : arguments) {
        texts.push_back(argument.ToJson());
    }
    return fmt::format("[{}]", fmt::join(texts, ","));
}

}  // namespace engine
