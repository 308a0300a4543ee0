/*
 * Sets up one libcurl easy handle, joins it to the multi handle and gathers what the callbacks
 * deliver. Once joined, header lines go into the response and body bytes into the response or the
 * output file, while running totals are held against limits. A further callback can refuse a host
 * before it is looked up. `Finish` turns the gathered state into an answer, and destruction takes
 * the handle out of the multi handle again.
 */
#include "engine/platform/web_transfer.h"

#include "engine/core/errors.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr std::size_t kLargestHeaders = 256 * 1024;
constexpr long kMostRedirects = 10;
constexpr long kConnectSeconds = 30;
constexpr long kLongestSilenceSeconds = 60;
constexpr long kReadSize = 256 * 1024;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks alone the first search finds nothing, so the whole length is removed; the
    // second then gives `npos`, and adding 1 wraps it to 0, an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// A libcurl data callback that hands the bytes to a method, which ends the transfer by answering false.
template <bool (WebTransfer::*Take)(std::string_view)>
std::size_t Deliver(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    // An explicit error value is needed, because 0 would pass for success when the delivery is
    // empty.
    return (static_cast<WebTransfer*>(transfer)->*Take)({bytes, size * count}) ? size * count : CURL_WRITEFUNC_ERROR;
}

}  // namespace

WebTransfer::WebTransfer(CURLM* multi, const WebRequest& request, const WebAddress& address) : _multi(multi) {
    Set(CURLOPT_URL, address.text.c_str());
    Describe(request);
    SetSafeguards(address);
    SetCallbacks();
    // Joining comes last: if an option throws, the destructor does not run, and the handle being
    // freed must not be in the multi handle.
    curl_multi_add_handle(_multi, _handle.get());
}

WebTransfer::~WebTransfer() {
    // The handle has to leave before `_handle` cleans it up, which happens right after this body.
    curl_multi_remove_handle(_multi, _handle.get());
}

std::optional<WebResponse> WebTransfer::Finish(CURLcode result) {
    // Comes before the result check, because a failed write also makes libcurl report an error,
    // and the cause would be lost as a mere missing answer.
    if (_fileError) {
        std::rethrow_exception(_fileError);
    }
    if (result != CURLE_OK) {
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // With any other status, such as 404, the file is not committed, and the response carries the
    // status and headers but no body.
    if (_file && status >= 200 && status < 300) {
        _file->Commit();
    }
    return std::move(_response);
}

// `curl_easy_setopt` is variadic and converts nothing, so `Value` must be exactly the type that
// the option expects: `1L` for a long, not `1`.
template <class Value>
void WebTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode result = curl_easy_setopt(_handle.get(), option, value); result != CURLE_OK) {
        throw Error(std::string("Cannot set up a web request: ") + curl_easy_strerror(result));
    }
}

void WebTransfer::Describe(const WebRequest& request) {
    SetHeaders(request.headers);
    if (request.method == WebMethod::Post) {
        // The size must be set before the copy is made; otherwise libcurl measures the body as a C
        // string and stops at its first NUL. Copying is needed because the request may be gone
        // once the constructor returns.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    if (request.credentials) {
        Set(CURLOPT_USERNAME, request.credentials->user.c_str());
        Set(CURLOPT_PASSWORD, request.credentials->password.c_str());
    }
    if (request.outputFile) {
        _file.emplace(*request.outputFile);
        Set(CURLOPT_BUFFERSIZE, kReadSize);
    }
}

void WebTransfer::SetHeaders(const WebHeaders& headers) {
    for (const auto& [name, value] : headers) {
        // "Name:" would mean "leave this header out" to libcurl; "Name;" sends it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // Appending gives back the same head for a list that is not empty, so ownership is
        // released first; `reset` would otherwise free the list it is given.
        _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
    }
    // libcurl does not copy this list. `_headerLines` is declared before `_handle` and thus
    // outlives it.
    Set(CURLOPT_HTTPHEADER, _headerLines.get());
}

// libcurl verifies certificates and host names, and keeps credentials from other servers, unless told not to.
void WebTransfer::SetSafeguards(const WebAddress& address) {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together these two end a transfer that averages less than one byte a second for 60 seconds.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its host lookup to end.
    Set(CURLOPT_QUICK_EXIT, 1L);
    if (address.IsLoopback()) {
        Set(CURLOPT_PROXY, "");
    }
    if (const std::string trustedCaFile = Device::TrustedCaFile(); !trustedCaFile.empty()) {
        Set(CURLOPT_CAINFO, trustedCaFile.c_str());
        // A null directory keeps libcurl's default certificate directory from being consulted
        // beside the file.
        Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
}

void WebTransfer::SetCallbacks() {
    // libcurl keeps this raw pointer, so the object must stay where it was made; its deleted copy
    // constructor sees to that.
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Deliver<&WebTransfer::TakeHeaderLine>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Deliver<&WebTransfer::TakeBody>);
    // A lambda without captures converts to the C function pointer. Answering 1 makes the transfer
    // fail.
    const curl_resolver_start_callback beforeLookup = [](void*, void*, void* transfer) {
        return static_cast<WebTransfer*>(transfer)->MayConnect() ? 0 : 1;
    };
    Set(CURLOPT_RESOLVER_START_DATA, this);
    Set(CURLOPT_RESOLVER_START_FUNCTION, beforeLookup);
}

bool WebTransfer::TakeHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        // What came before belonged to a redirect.
        _response.headers.clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Repeated headers are joined, whatever their letter case: "a" and then "b" give "a, b".
        std::string& value = _response.headers[std::string(line.substr(0, colon))];
        value.append(value.empty() ? "" : ", ").append(Trimmed(line.substr(colon + 1)));
    }
    // This total is not reset with the headers, so a chain of redirects shares one limit.
    _headerBytes += line.size();
    return _headerBytes <= kLargestHeaders;
}

bool WebTransfer::TakeBody(std::string_view bytes) {
    _bodyBytes += bytes.size();
    if (!_file) {
        _response.body.append(bytes);
        // The piece that crosses the limit is still appended, but answering false fails the
        // transfer, so `Finish` gives none.
        return _bodyBytes <= WebResponse::kLargestBody;
    }
    try {
        _file->Write(bytes);
    } catch (const IoError&) {
        // An exception must not pass through libcurl.
        _fileError = std::current_exception();
    }
    return !_fileError;
}

bool WebTransfer::MayConnect() const {
    const char* url = nullptr;
    curl_easy_getinfo(_handle.get(), CURLINFO_EFFECTIVE_URL, &url);
    const std::optional<WebAddress> address = WebAddress::Parse(url != nullptr ? url : "");
    return address && address->MayBeReached();
}

}  // namespace engine
