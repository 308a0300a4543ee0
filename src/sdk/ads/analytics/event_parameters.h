#pragma once

#include <string>

#include <nlohmann/ordered_map.hpp>

#include "engine/reflect/type_builder.h"

namespace sdk {

/// In the order in which they were added, which is the order in which they are sent.
using EventParameters = nlohmann::ordered_map<std::string, std::string>;

/// A described enumeration's value as events carry it: its name, or its number when it has none.
template <class Enum>
std::string MemberName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    const engine::EnumValue* member = engine::TypeOf<Enum>().FindEnumValue(number);
    return member != nullptr ? member->name : std::to_string(number);
}

}  // namespace sdk
