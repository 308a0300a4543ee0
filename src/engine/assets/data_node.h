#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/type_builder.h"

namespace engine {

/// Turns the references in a scene or template file into objects.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;

    /// Never null: a reference that leads nowhere, or to no `wanted`, throws `DataError`.
    virtual Object* Resolve(std::string_view reference, const Type& wanted) const = 0;
};

/// A value in a JSON file that knows where it stands, so that every complaint about it is an `AssetError` naming the
/// file and the place. It keeps its file's contents alive.
class DataNode {
public:
    /// Comments are allowed.
    static DataNode Parse(std::string file, std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Any described type: records by their fields, enumerations by name, assets by path, vectors as arrays,
    /// rotations as Euler angles, colours as "#RRGGBB[AA]" or arrays.
    template <class T>
    T As() const {
        T value{};
        ReadInto(TypeOf<T>(), &value);
        return value;
    }

    /// The member as a `T`, or `fallback` when it is absent.
    template <class T>
    T Or(std::string_view member, T fallback) const {
        const std::optional<DataNode> found = Find(member);
        return found ? found->As<T>() : fallback;
    }

    /// Of a record, changes only the fields that the node names.
    void ReadInto(const Type& type, void* value) const;
    /// Reads the members of an object as fields of a record, even if the type has a reader of its own.
    void ReadFields(const Type& type, void* record, std::initializer_list<std::string_view> skipped = {}) const;
    /// Refuses a record that lacks a required field or fails a check of its type.
    void Verify(const Type& type, const void* record) const;

    std::vector<DataNode> Elements() const;
    /// In the order of the file.
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::optional<DataNode> Find(std::string_view member) const;
    /// The member must be there.
    DataNode operator[](std::string_view member) const;
    void AllowOnly(std::initializer_list<std::string_view> members) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    /// The same value, with references read through `resolver`, which must outlive the reading.
    DataNode With(const ReferenceResolver& resolver) const;
    /// The same value, called `place` in complaints.
    DataNode At(std::string place) const;
    Object* Resolve(std::string_view reference, const Type& wanted) const;

    const nlohmann::ordered_json& Json() const { return *_json; }

private:
    struct Document;

    DataNode() = default;
    DataNode Child(const nlohmann::ordered_json& json, std::string place) const;
    DataNode Member(const nlohmann::ordered_json& json, std::string_view name) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _json = nullptr;
    std::string _place;
    const ReferenceResolver* _resolver = nullptr;
};

}  // namespace engine
