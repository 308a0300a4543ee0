/*
 * Parses dotted version text into numbers, rejecting a wrong count of parts before reading them.
 */
#include "foundation/extensions/base_extension.h"

#include "engine/core/errors.h"
#include "foundation/extensions/string_extension.h"

namespace foundation::BaseExtension {

Version ToVersion(std::string_view v) {
    const std::vector<std::string> parts = StringExtension::Split(v, '.');
    if (parts.size() < 2 || parts.size() > 4) {
        throw engine::ArgumentError("A version has two to four parts: " + std::string(v));
    }
    std::array<std::optional<int>, 4> numbers;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The fallback of -1 lets one test catch both unreadable and negative parts.
        numbers[i] = StringExtension::ParseInt(parts[i], -1);
        if (numbers[i] < 0) {
            throw engine::FormatError("Not a version: " + std::string(v));
        }
    }
    // Absent parts stay empty rather than zero, so 1.2 sorts below 1.2.0.
    return {*numbers[0], *numbers[1], numbers[2], numbers[3]};
}

}  // namespace foundation::BaseExtension
