#pragma once

#include <string>
#include <string_view>

// The codec's texts are UTF-8, but its escapes count in UTF-16 units.
namespace foundation {

/// In double quotes, with everything outside printable ASCII escaped.
std::string QuoteJsonString(std::string_view text);

/// Takes the string that `text` begins with off its front. The end of the text ends the string too; a broken "\u"
/// escape is a `FormatError`.
std::string TakeJsonString(std::string_view& text);

}  // namespace foundation
