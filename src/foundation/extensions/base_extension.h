#pragma once

#include <algorithm>
#include <compare>
#include <optional>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace foundation::BaseExtension {

struct Version {
    auto operator<=>(const Version&) const = default;

    int Major = 0;
    int Minor = 0;
    std::optional<int> Build;
    std::optional<int> Revision;
};

/// Two to four numbers with dots between them. Another count is an `ArgumentError`, another part a `FormatError`.
Version ToVersion(std::string_view v);

/// Sorted as unsigned numbers, so negative ones come last.
template <class T>
std::vector<T> GetEnumValues() {
    std::vector<T> values;
    for (const engine::EnumValue& member : engine::TypeOf<T>().enumValues) {
        values.push_back(static_cast<T>(member.value));
    }
    std::ranges::sort(values, {}, [](T value) { return static_cast<std::uint64_t>(value); });
    return values;
}

}  // namespace foundation::BaseExtension
