/*
 * Turns text into an HTTP or HTTPS address and tells whether its host may be contacted. Parsing
 * encodes the text first, then lets libcurl split it, and keeps the encoded form for sending.
 * Scheme and host are lowered, so that later comparisons can be exact.
 */
#include "engine/platform/web_address.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/platform/network.h"

namespace engine {
namespace {

/// Encodes every byte but ASCII letters, digits and the `kept` punctuation.
std::string Encode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char character : text) {
        // `std::isalnum` is undefined for negative values, which a plain `char` may have. A blank
        // becomes "%20", and the two bytes of a UTF-8 "é" become "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) || kept.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string LowerCasePart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part that is missing leaves `text` null and gives an empty string.
    curl_url_get(url, part, &text, 0);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    std::string lowered = text != nullptr ? text : "";
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char byte) { return std::tolower(byte); });
    return lowered;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view address) {
    // The percent sign is kept, so "%20" does not turn into "%2520".
    std::string text = Encode(address, "-._~:/?#[]@!$&'()*+,;=%");
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Without flags libcurl guesses no scheme, so "localhost/x" is refused.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string scheme = LowerCasePart(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    return WebAddress{
        .text = std::move(text),
        .host = LowerCasePart(url.get(), CURLUPART_HOST),
        .isSecure = scheme == "https",
    };
}

bool WebAddress::MayBeReached() const {
    // That domain is set aside for examples, so looking it up could only waste the player's time.
    return Network::MayReach(host) && !host.ends_with(".example");
}

bool WebAddress::IsLoopback() const {
    return Network::IsLoopback(host);
}

std::string PercentEncode(std::string_view text) {
    // Separators are encoded here too: "a/b&c" becomes "a%2Fb%26c".
    return Encode(text, "-._~");
}

}  // namespace engine
