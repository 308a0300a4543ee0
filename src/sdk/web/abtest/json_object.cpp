/*
 * Wraps a JSON tree behind a shared pointer to const, where a null pointer stands for no object.
 */
#include "sdk/web/abtest/json_object.h"

#include <nlohmann/json.hpp>

#include "engine/platform/foreign_json.h"

namespace sdk {

JsonObject JsonObject::From(const nlohmann::ordered_json& json) {
    JsonObject object;
    if (json.is_object()) {
        // The tree is copied, so later changes to `json` do not reach this object.
        object._tree = std::make_shared<nlohmann::ordered_json>(json);
    }
    return object;
}

JsonObject JsonObject::Parse(std::string_view text) {
    return From(engine::ParseForeignJsonObject(text));
}

const nlohmann::ordered_json& JsonObject::Tree() const {
    static const nlohmann::ordered_json kNull;
    return _tree ? *_tree : kNull;
}

std::string JsonObject::ToText() const {
    return engine::ToJsonText(Tree());
}

std::vector<JsonObject::Member> JsonObject::Members() const {
    std::vector<Member> members;
    // Without an object the tree is null, which has no items, and the list comes out empty.
    for (const auto& [name, value] : Tree().items()) {
        members.push_back({name, From(value)});
    }
    return members;
}

}  // namespace sdk
