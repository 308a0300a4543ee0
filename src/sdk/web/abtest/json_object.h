#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

/// A JSON object that is carried along unread, or none. It never changes, and copies share it.
class JsonObject {
public:
    struct Member;

    JsonObject() = default;
    /// None when `json` is anything but an object.
    static JsonObject From(const nlohmann::ordered_json& json);
    /// Throws `FormatError` unless the text is an object of a sane size.
    static JsonObject Parse(std::string_view text);

    explicit operator bool() const { return _tree != nullptr; }
    /// JSON null when there is none.
    const nlohmann::ordered_json& Tree() const;
    std::string ToText() const;
    /// In the order of the document.
    std::vector<Member> Members() const;

private:
    std::shared_ptr<const nlohmann::ordered_json> _tree;
};

struct JsonObject::Member {
    std::string name;
    /// None when the member is not an object.
    JsonObject value;
};

}  // namespace sdk
