/*
 * Converts described values to XML and back, and answers XPath queries on JSON by turning it into
 * XML. Writing and reading walk the type description recursively with matching switches, so a kind
 * added to one needs its counterpart in the other. Records become child elements named after their
 * fields, lists and optionals become `item` elements, and other supported kinds become text.
 * Reading changes the given object in place, so fields read before an exception keep their new
 * values.
 */
#include "engine/platform/xml.h"

#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace {

/// JSON that is nested deeper is not looked into.
constexpr int kDeepestJson = 64;

[[noreturn]] void ThrowUnsupported(const Type& type) {
    throw NotSupportedError("A " + type.name + " has no XML form");
}

[[noreturn]] void ThrowUnreadable(pugi::xml_node element) {
    throw FormatError("The XML element " + element.path() + " does not hold a value of its type");
}

// Fills an element that the caller has already created and named, which is how one function serves
// the root, fields and items.
void WriteValue(pugi::xml_node element, const Type& type, const void* value) {
    switch (type.kind) {
        case TypeKind::Bool:
            element.text() = *static_cast<const bool*>(value);
            break;
        case TypeKind::Integer:
            element.text() = type.getInteger(value);
            break;
        case TypeKind::Real:
            // Both branches share the type double, so a float is written with a double's digits
            // and still parses back to the same float.
            element.text() =
                type.size == sizeof(float) ? *static_cast<const float*>(value) : *static_cast<const double*>(value);
            break;
        case TypeKind::String:
            element.text() = static_cast<const std::string*>(value)->c_str();
            break;
        case TypeKind::Enum: {
            // Enumerations are stored by name, so a number without a member has no form to write
            // and throws.
            const EnumValue* member = type.FindEnumValue(type.getInteger(value));
            if (member == nullptr) {
                throw ArgumentOutOfRangeError(element.name());
            }
            element.text() = member->name.c_str();
            break;
        }
        case TypeKind::List:
        case TypeKind::Optional:
            // `forEach` wants a mutable pointer, hence the cast; the callback only reads the
            // items.
            type.forEach(const_cast<void*>(value), [&](const void*, void* item) {
                WriteValue(element.append_child("item"), type.element(), item);
            });
            break;
        case TypeKind::Record:
            for (const Field& field : type.fields) {
                WriteValue(element.append_child(field.name.c_str()), field.type(), field.In(value));
            }
            break;
        default:
            ThrowUnsupported(type);
    }
}

// The whole text must be the number: "12" is read, while "12x", " 12", an empty text and a number
// out of range for `Number` all throw. Unlike stream input, `std::from_chars` ignores the locale.
template <class Number>
Number NumberIn(pugi::xml_node element) {
    const std::string_view text = element.text().get();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || stop != text.data() + text.size()) {
        ThrowUnreadable(element);
    }
    return number;
}

void ReadValue(pugi::xml_node element, const Type& type, void* value) {
    switch (type.kind) {
        case TypeKind::Bool:
            *static_cast<bool*>(value) = element.text().as_bool();
            break;
        case TypeKind::Integer:
            type.setInteger(value, NumberIn<std::int64_t>(element));
            break;
        case TypeKind::Real:
            if (type.size == sizeof(float)) {
                *static_cast<float*>(value) = NumberIn<float>(element);
            } else {
                *static_cast<double*>(value) = NumberIn<double>(element);
            }
            break;
        case TypeKind::String:
            *static_cast<std::string*>(value) = element.text().get();
            break;
        case TypeKind::Enum: {
            const EnumValue* member = type.FindEnumValue(element.text().get());
            if (member == nullptr) {
                ThrowUnreadable(element);
            }
            type.setInteger(value, member->value);
            break;
        }
        case TypeKind::List:
        case TypeKind::Optional:
            // Clearing first makes the document's items replace the old ones instead of joining
            // them. With no `item` the value stays cleared, which is how an empty optional is
            // read. An item is inserted only after it has been read completely.
            type.clear(value);
            for (const pugi::xml_node child : element.children("item")) {
                const auto item = type.element().create();
                ReadValue(child, type.element(), item.get());
                type.insert(value, nullptr, item.get());
            }
            break;
        case TypeKind::Record:
            // The type's fields lead, not the document: a field without an element keeps its
            // value, an element without a field is ignored, and of several elements with one name
            // the first counts.
            for (const Field& field : type.fields) {
                if (const pugi::xml_node child = element.child(field.name.c_str())) {
                    ReadValue(child, field.type(), field.In(value));
                }
            }
            break;
        default:
            ThrowUnsupported(type);
    }
}

// Array entries are named "item", so {"a":[1,2]} gives an `a` element with two `item` children.
// Strings go in without quotes, other scalars as their JSON text, and null leaves its element
// empty.
void AppendJson(pugi::xml_node element, const nlohmann::ordered_json& json) {
    if (json.is_structured()) {
        for (const auto& [name, member] : json.items()) {
            AppendJson(element.append_child(json.is_array() ? "item" : name.c_str()), member);
        }
    } else if (!json.is_null()) {
        element.text() = (json.is_string() ? json.get<std::string>() : json.dump()).c_str();
    }
}

}  // namespace

std::string WriteXml(const Type& type, const void* record) {
    pugi::xml_document document;
    WriteValue(document.append_child(type.name.c_str()), type, record);
    std::ostringstream text;
    // The raw format adds no indentation or line breaks, which keeps the text compact.
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void ReadXml(std::string_view text, const Type& type, void* record) {
    pugi::xml_document document;
    // By default pugixml drops text made only of whitespace. The extra flag keeps it where it is
    // the element's sole content, so a string field holding one blank survives being written and
    // read.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) ||
        !document.child(type.name.c_str())) {
        throw FormatError("The text is not the XML of a " + type.name);
    }
    ReadValue(document.child(type.name.c_str()), type, record);
}

std::optional<std::string> SelectFromJson(std::string_view json, const std::string& xpath) {
    // Answering false drops the value and keeps the rest of the document. The limit also bounds
    // the recursion of `AppendJson`.
    const auto isShallow = [](int depth, auto /*event*/, auto& /*value*/) { return depth < kDeepestJson; };
    const auto parsed = nlohmann::ordered_json::parse(json, isShallow, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    pugi::xml_document document;
    AppendJson(document.append_child("root"), parsed);
    // Paths start at the added root: for {"a":[1,2]}, "/root/a/item[2]" gives "2". A path that
    // selects an attribute has no node and gives none. An element with children but no text of its
    // own gives an empty string.
    const pugi::xml_node found = document.select_node(xpath.c_str()).node();
    return found ? std::optional<std::string>(found.text().get()) : std::nullopt;
}

}  // namespace engine
