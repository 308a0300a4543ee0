/*
 * Holds a parsed JSON file in one shared `Document` and hands out nodes that point into it.
 * `Parse` makes the root, and `Elements`, `Members` and `Find` go down from it through `Child`,
 * which passes on the document, the resolver and a longer place. Since each node shares the
 * document, a child may outlive the root. Complaints end in `Fail`, which puts file and place
 * before the problem.
 */
#include "engine/assets/data_node.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {

// The ordered kind of JSON keeps members as they stand in the file, which `Members` promises.
struct DataNode::Document {
    std::string file;
    nlohmann::ordered_json json;
};

DataNode DataNode::Parse(std::string file, std::string_view text) {
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    try {
        document->json = nlohmann::ordered_json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::exception& error) {
        // The library starts its message with an identifier in brackets that helps nobody.
        const std::string_view message = error.what();
        // Skips the closing bracket and the space after it.
        throw AssetError(document->file, message.substr(message.find(']') + 2));
    }
    DataNode root;
    // The address must be taken before the move below empties `document`. The contents stay where
    // they are, so the pointer holds.
    root._json = &document->json;
    root._document = std::move(document);
    return root;
}

bool DataNode::IsNull() const {
    return _json->is_null();
}

bool DataNode::IsBool() const {
    return _json->is_boolean();
}

bool DataNode::IsNumber() const {
    return _json->is_number();
}

bool DataNode::IsString() const {
    return _json->is_string();
}

bool DataNode::IsArray() const {
    return _json->is_array();
}

bool DataNode::IsObject() const {
    return _json->is_object();
}

std::vector<DataNode> DataNode::Elements() const {
    if (!IsArray()) {
        Fail("expected a list");
    }
    std::vector<DataNode> elements;
    for (const auto& element : *_json) {
        // The size before the insertion is the index: the third element of "scenes" is called
        // "scenes[2]".
        elements.push_back(Child(element, fmt::format("{}[{}]", _place, elements.size())));
    }
    return elements;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string, DataNode>> members;
    for (auto member = _json->begin(); member != _json->end(); ++member) {
        members.emplace_back(member.key(), Member(member.value(), member.key()));
    }
    return members;
}

// A member written as null is found; only an absent one gives nothing.
std::optional<DataNode> DataNode::Find(std::string_view member) const {
    if (!IsObject()) {
        Fail("expected an object");
    }
    const auto found = _json->find(std::string(member));
    return found != _json->end() ? std::optional(Member(*found, member)) : std::nullopt;
}

DataNode DataNode::operator[](std::string_view member) const {
    std::optional<DataNode> found = Find(member);
    if (!found) {
        Fail(fmt::format("\"{}\" is missing", member));
    }
    return *std::move(found);
}

// Stops at the first stranger in file order and complains at that member's place, not at the
// object's.
void DataNode::AllowOnly(std::initializer_list<std::string_view> members) const {
    for (const auto& [name, node] : Members()) {
        if (std::ranges::find(members, name) == members.end()) {
            node.Fail("unknown member");
        }
    }
}

void DataNode::Fail(std::string_view problem) const {
    throw AssetError(_document->file, _place.empty() ? std::string(problem) : fmt::format("{}: {}", _place, problem));
}

DataNode DataNode::With(const ReferenceResolver& resolver) const {
    DataNode node = *this;
    node._resolver = &resolver;
    return node;
}

// Children extend the new place: the member "size" of a node called "door" is "door.size".
DataNode DataNode::At(std::string place) const {
    return Child(*_json, std::move(place));
}

Object* DataNode::Resolve(std::string_view reference, const Type& wanted) const {
    if (_resolver == nullptr) {
        Fail("only scenes and templates can refer to scene objects");
    }
    try {
        // The resolver doesn't know where the reference stands, so its `DataError` is raised again
        // with file and place.
        return _resolver->Resolve(reference, wanted);
    } catch (const DataError& error) {
        Fail(error.what());
    }
}

// `json` must lie within this node's document, because the child keeps a bare pointer that only
// the shared document keeps valid.
DataNode DataNode::Child(const nlohmann::ordered_json& json, std::string place) const {
    DataNode child;
    child._document = _document;
    child._json = &json;
    child._place = std::move(place);
    child._resolver = _resolver;
    return child;
}

DataNode DataNode::Member(const nlohmann::ordered_json& json, std::string_view name) const {
    return Child(json, _place.empty() ? std::string(name) : fmt::format("{}.{}", _place, name));
}

}  // namespace engine
