#include "sdk/web/http/engine_http_client.h"

#include "engine/platform/web.h"
#include "sdk/web/http/http_extensions.h"

namespace sdk {
namespace {

constexpr const char* kETagHeader = "ETag";

std::string WithoutTrailing(const std::string& text, char unwanted) {
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

HttpHeaders GetResponseHeaders(HttpHeaders headers) {
    if (const auto found = headers.find(kETagHeader); found != headers.end()) {
        std::string& tag = found->second;
        tag = WithoutTrailing(tag.erase(0, tag.find_first_not_of('"')), '"');
    }
    return headers;
}

engine::Task<engine::WebResponse> SendWebRequestAsync(engine::WebRequest request, engine::CancellationToken token) {
    std::optional<engine::WebResponse> response = co_await engine::Web::Send(request, token);
    if (!response) {
        throw engine::IoError("Network or http exception");
    }
    co_return std::move(*response);
}

}  // namespace

template <class Interface>
class EngineHttpClient::HttpResponse : public Interface {
public:
    HttpResponse(int responseCode, HttpHeaders headers) : _responseCode(responseCode), _headers(std::move(headers)) {}

    std::optional<std::string> ETag() const override { return HttpResponseExtensions::GetHeader(*this, kETagHeader); }
    int ResponseCode() const override { return _responseCode; }
    const HttpHeaders& Headers() const override { return _headers; }

private:
    int _responseCode;
    HttpHeaders _headers;
};

class EngineHttpClient::HttpGetResponse final : public HttpResponse<IHttpGetResponse> {
public:
    HttpGetResponse(int responseCode, HttpHeaders headers, std::string body)
        : HttpResponse(responseCode, std::move(headers)), _body(std::move(body)) {}

    const std::string& Body() const override { return _body; }

private:
    std::string _body;
};

class EngineHttpClient::HttpDownloadFileResponse final : public HttpResponse<IHttpDownloadFileResponse> {
public:
    HttpDownloadFileResponse(int responseCode, HttpHeaders headers, std::string outputPath)
        : HttpResponse(responseCode, std::move(headers)), _outputPath(std::move(outputPath)) {}

    const std::string& OutputPath() const override { return _outputPath; }

private:
    std::string _outputPath;
};

template <class Interface>
class EngineHttpClient::HttpRequest : public Interface {
public:
    HttpRequest(EngineHttpClient& client, const std::string& url) : httpClient(client), _url(url) {
        if (url.empty()) {
            throw engine::ArgumentNullError("url");
        }
        if (url.starts_with('/')) {
            _url = client.Endpoint() + url;
            headers = client.Headers();
        }
    }

    IHttpClient& HttpClient() const override { return httpClient; }
    HttpHeaders& Headers() override { return headers; }
    HttpParameters& Parameters() override { return parameters; }
    const std::string& Url() const override { return _url; }

protected:
    std::string BuildUrl() const {
        std::string url = _url;
        char separator = '?';
        for (const auto& [key, value] : parameters) {
            url += std::exchange(separator, '&') + key + '=' + value;
        }
        return url;
    }

private:
    EngineHttpClient& httpClient;
    HttpHeaders headers;
    HttpParameters parameters;
    std::string _url;
};

class EngineHttpClient::HttpGetRequest final : public HttpRequest<IHttpGetRequest> {
public:
    using HttpRequest::HttpRequest;

    Sending SendAsync(engine::CancellationToken cancellationToken) override {
        auto [status, answerHeaders, body] =
            co_await SendWebRequestAsync({.url = BuildUrl(), .headers = Headers()}, cancellationToken);
        co_return std::make_shared<HttpGetResponse>(status, GetResponseHeaders(answerHeaders), std::move(body));
    }
};

class EngineHttpClient::HttpDownloadFileRequest final : public HttpRequest<IHttpDownloadFileRequest> {
public:
    HttpDownloadFileRequest(EngineHttpClient& client, const std::string& url, std::string outputPath)
        : HttpRequest(client, url), _outputPath(std::move(outputPath)) {}

    const std::string& OutputPath() const override { return _outputPath; }

    Sending SendAsync(engine::CancellationToken cancellationToken) override {
        // A copy, since this request may be gone when the answer comes.
        const std::string path = _outputPath;
        const engine::WebResponse answer = co_await SendWebRequestAsync(
            {.url = BuildUrl(), .headers = Headers(), .outputFile = path}, cancellationToken);
        co_return std::make_shared<HttpDownloadFileResponse>(answer.status, GetResponseHeaders(answer.headers), path);
    }

private:
    std::string _outputPath;
};

EngineHttpClient::EngineHttpClient(const std::string& endpoint) : _endpoint(WithoutTrailing(endpoint, '/')) {}

std::shared_ptr<IHttpGetRequest> EngineHttpClient::Get(const std::string& url) {
    return std::make_shared<HttpGetRequest>(*this, url);
}

std::shared_ptr<IHttpDownloadFileRequest> EngineHttpClient::DownloadFile(const std::string& url,
                                                                         const std::string& outputPath) {
    return std::make_shared<HttpDownloadFileRequest>(*this, url, outputPath);
}

}  // namespace sdk
