#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HeaderNameOrder {
    bool operator()(std::string_view a, std::string_view b) const {
        const auto lower = [](unsigned char byte) { return std::tolower(byte); };
        return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    }
};

/// Names match in any letter case.
using WebHeaders = std::map<std::string, std::string, HeaderNameOrder>;

struct BasicCredentials {
    std::string user;
    std::string password;
};

enum class WebMethod { Get, Post };

struct WebRequest {
    std::string url;
    WebMethod method = WebMethod::Get;
    WebHeaders headers;
    std::string body;
    /// Like an "Authorization" header, these go only over HTTPS or to loopback, and no redirect takes them to
    /// another server.
    std::optional<BasicCredentials> credentials;
    /// Real time, for the whole exchange.
    std::optional<double> timeoutSeconds;
    /// Streams the body to this file, which is replaced only by a complete answer with a 2xx status.
    std::optional<std::filesystem::path> outputFile;
};

struct WebResponse {
    /// An answer with a longer body counts as no answer, unless it goes to a file.
    static constexpr std::size_t kLargestBody = 4 * 1024 * 1024;

    int status = 0;
    WebHeaders headers;
    std::string body;
};

}  // namespace engine
