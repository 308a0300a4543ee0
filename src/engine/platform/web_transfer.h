#pragma once

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/core/files.h"
#include "engine/platform/web_address.h"
#include "engine/platform/web_request.h"

namespace engine {

/// One request as libcurl sees it, from its options to its answer. Private to `Web`.
class WebTransfer {
public:
    /// Joins `multi`, which must outlive it, and leaves it again when destroyed.
    WebTransfer(CURLM* multi, const WebRequest& request, const WebAddress& address);
    WebTransfer(const WebTransfer&) = delete;
    ~WebTransfer();

    const CURL* Handle() const { return _handle.get(); }
    std::size_t BodyBytes() const { return _bodyBytes; }

    /// Call it once, when libcurl is done. Throws `IoError` when the output file could not be written.
    std::optional<WebResponse> Finish(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void Describe(const WebRequest& request);
    void SetHeaders(const WebHeaders& headers);
    void SetSafeguards(const WebAddress& address);
    void SetCallbacks();

    bool TakeHeaderLine(std::string_view line);
    bool TakeBody(std::string_view bytes);
    /// Asked again for each address that the request is redirected to.
    bool MayConnect() const;

    CURLM* _multi;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::optional<FileReplacement> _file;
    std::exception_ptr _fileError;
    WebResponse _response;
    std::size_t _headerBytes = 0;
    std::size_t _bodyBytes = 0;
};

}  // namespace engine
