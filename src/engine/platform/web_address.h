#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An absolute HTTP or HTTPS address.
struct WebAddress {
    /// Encodes what cannot stand in an address, such as a blank. None for any other scheme, and for what is no
    /// address at all.
    static std::optional<WebAddress> Parse(std::string_view address);

    bool MayBeReached() const;
    bool IsLoopback() const;

    std::string text;
    /// In lower case.
    std::string host;
    bool isSecure = false;
};

/// Makes `text` safe as one segment of a path or one value of a query.
std::string PercentEncode(std::string_view text);

}  // namespace engine
