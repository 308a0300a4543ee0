/*
 * Reads a vector from text.
 */
#include "foundation/extensions/vector2i.h"

#include "foundation/extensions/string_extension.h"

namespace foundation {

Vector2i::Vector2i(std::string_view text) {
    std::vector<std::string> parts = StringExtension::Split(text, ' ');
    // Repeated spaces, such as the two that ToString writes, leave empty parts that would spoil
    // the count.
    std::erase(parts, "");
    if (parts.size() == 2) {
        x = StringExtension::ParseInt(parts[0]);
        y = StringExtension::ParseInt(parts[1]);
    }
}

}  // namespace foundation
