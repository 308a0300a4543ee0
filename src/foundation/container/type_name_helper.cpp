/*
 * Writes a type's readable name by walking its description and appending to one string.
 * `ProcessType` picks the form for each type and calls itself, directly or through the array and
 * generic helpers, for what is inside: elements, outer types and arguments. The options go along
 * unchanged, so they hold at every depth.
 */
#include "foundation/container/type_name_helper.h"

#include <unordered_map>

namespace foundation {
namespace {

using engine::Type;
using engine::TypeOf;

const char* AliasOf(const Type& type) {
    // Keyed by address, which relies on `TypeOf` giving the same object for a type each time.
    // Filled once, on the first call.
    static const std::unordered_map<const Type*, const char*> _builtInTypeNames{
        {&TypeOf<void>(), "void"},           {&TypeOf<bool>(), "bool"},
        {&TypeOf<std::uint8_t>(), "byte"},   {&TypeOf<char16_t>(), "char"},
        {&TypeOf<long double>(), "decimal"}, {&TypeOf<double>(), "double"},
        {&TypeOf<float>(), "float"},         {&TypeOf<std::int32_t>(), "int"},
        {&TypeOf<std::int64_t>(), "long"},   {&TypeOf<engine::Boxed>(), "object"},
        {&TypeOf<std::int8_t>(), "sbyte"},   {&TypeOf<std::int16_t>(), "short"},
        {&TypeOf<std::string>(), "string"},  {&TypeOf<std::uint32_t>(), "uint"},
        {&TypeOf<std::uint64_t>(), "ulong"}, {&TypeOf<std::uint16_t>(), "ushort"},
    };
    const auto found = _builtInTypeNames.find(&type);
    return found != _builtInTypeNames.end() ? found->second : nullptr;
}

}  // namespace

std::string TypeNameHelper::GetTypeDisplayName(const Type& type, bool fullName, bool includeGenericParameterNames) {
    std::string builder;
    ProcessType(builder, type, {fullName, includeGenericParameterNames});
    return builder;
}

std::optional<std::string> TypeNameHelper::GetTypeDisplayName(const engine::Boxed& item, bool fullName) {
    return item.IsNull() ? std::nullopt : std::optional(GetTypeDisplayName(*item.GetType(), fullName));
}

void TypeNameHelper::ProcessType(std::string& builder, const Type& type, DisplayNameOptions options) {
    // The order of these tests matters: pointers are seen through before anything else, and an
    // alias is taken before the scope is looked at, so built-in types never get a prefix.
    if (type.kind == engine::TypeKind::Shared || type.kind == engine::TypeKind::Handle) {
        ProcessType(builder, type.element(), options);
    } else if (type.rank > 0) {
        ProcessArrayType(builder, type, options);
    } else if (const char* alias = AliasOf(type)) {
        builder += alias;
    } else if (type.isGenericParameter) {
        // Writes nothing for an unnamed parameter, which leaves just the commas in a generic's
        // brackets.
        builder += options.IncludeGenericParameterNames ? type.name : "";
    } else {
        if (options.FullName && type.declaringType != nullptr) {
            // The outer type writes its own scope, so the scope comes once, at the front:
            // "shop.Shelf", then "+", then "Row". Without `FullName` only "Row" is left.
            ProcessType(builder, type.declaringType(), options);
            builder += '+';
        } else if (options.FullName && !type.scope.empty()) {
            builder += type.scope + '.';
        }
        ProcessGenericType(builder, type, options);
    }
}

void TypeNameHelper::ProcessArrayType(std::string& builder, const Type& type, DisplayNameOptions options) {
    std::string brackets;
    const Type* inner = &type;
    // The brackets are gathered from the outside in and written after the innermost element. For
    // an array of rank 1 whose elements are `int` arrays of rank 2, they grow from "[]" to
    // "[][,]", which gives "int[][,]".
    for (; inner->rank > 0; inner = &inner->element()) {
        // One comma fewer than the rank: 1 gives "[]", 3 gives "[,,]".
        brackets += '[' + std::string(static_cast<std::size_t>(inner->rank - 1), ',') + ']';
    }
    ProcessType(builder, *inner, options);
    builder += brackets;
}

void TypeNameHelper::ProcessGenericType(std::string& builder, const Type& type, DisplayNameOptions options) {
    if (type.genericArguments.empty()) {
        builder += type.name;
        return;
    }
    // Cuts off the arguments that the name itself carries, as they are written anew below with
    // aliases. A name without '<' is kept whole, because `find` then gives `npos`.
    builder += type.name.substr(0, type.name.find('<')) + '<';
    for (std::size_t i = 0; i < type.genericArguments.size(); ++i) {
        const Type& argument = type.genericArguments[i]();
        if (i > 0) {
            // The space goes only before an argument that will be written: two unnamed parameters
            // read "<,>", while `int` and `string` read "<int, string>".
            builder += argument.isGenericParameter && !options.IncludeGenericParameterNames ? "," : ", ";
        }
        ProcessType(builder, argument, options);
    }
    builder += '>';
}

}  // namespace foundation
