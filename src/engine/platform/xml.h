#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace engine {

/// A record as an XML document: an element named after its type, and in it one for each field. Fields may be booleans,
/// numbers, texts, enumerations, lists, optionals and records; any other throws `NotSupportedError`.
std::string WriteXml(const Type& type, const void* record);
/// Changes the fields that the document names. Throws `FormatError`.
void ReadXml(std::string_view text, const Type& type, void* record);

/// Reads JSON as XML, with members as elements of their names, and gives the text of the first element that `xpath`
/// selects. None when there is none, or the text is not JSON.
std::optional<std::string> SelectFromJson(std::string_view json, const std::string& xpath);

}  // namespace engine
