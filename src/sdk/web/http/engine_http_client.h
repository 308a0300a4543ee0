#pragma once

#include "sdk/web/http/http_interfaces.h"

namespace sdk {

/// The SDK's HTTP client, over the engine's web request. An address that begins with '/' lies below the endpoint and
/// gets the default headers; any other is used as it is. It has no time-out of its own: bound a send with its token.
class EngineHttpClient final : public IHttpClient {
public:
    explicit EngineHttpClient(const std::string& endpoint);

    const std::string& Endpoint() const { return _endpoint; }

    HttpHeaders& Headers() override { return _headers; }
    std::shared_ptr<IHttpGetRequest> Get(const std::string& url) override;
    /// Only a complete, successful answer replaces the file. Anything else leaves what was there.
    std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                           const std::string& outputPath) override;

private:
    template <class Interface>
    class HttpRequest;
    class HttpGetRequest;
    class HttpDownloadFileRequest;

    template <class Interface>
    class HttpResponse;
    class HttpGetResponse;
    class HttpDownloadFileResponse;

    std::string _endpoint;
    HttpHeaders _headers;
};

}  // namespace sdk
