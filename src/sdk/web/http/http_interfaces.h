#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/ordered_map.hpp>

#include "engine/core/task.h"
#include "engine/platform/web_request.h"

namespace sdk {

using HttpHeaders = engine::WebHeaders;
/// In the order in which they were added.
using HttpParameters = nlohmann::ordered_map<std::string, std::string>;

struct HttpResponseCode {
    static constexpr int Ok = 200;
    static constexpr int NotModified = 304;
    static constexpr int BadRequest = 400;
};

class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;

    virtual int ResponseCode() const = 0;
    virtual const HttpHeaders& Headers() const = 0;
};

class IHttpGetResponse : public IHttpResponse {
public:
    /// Without its quotes.
    virtual std::optional<std::string> ETag() const = 0;
    virtual const std::string& Body() const = 0;
};

class IHttpDownloadFileResponse : public IHttpResponse {
public:
    /// Without its quotes.
    virtual std::optional<std::string> ETag() const = 0;
    /// Set whether or not the file was written.
    virtual const std::string& OutputPath() const = 0;
};

/// Something that can be sent, any number of times. Always owned by a `std::shared_ptr`, which the caller need not
/// keep during a send.
template <class T>
class IHttpOperation : public std::enable_shared_from_this<IHttpOperation<T>> {
public:
    using Response = T;
    using Sending = engine::Task<std::shared_ptr<const T>>;

    virtual ~IHttpOperation() = default;

    /// An error status is a result; getting no answer at all is an error.
    virtual Sending SendAsync(engine::CancellationToken cancellationToken) = 0;
};

/// An operation that wraps another and decides when it is sent.
template <class T>
class IHttpPolicy : public IHttpOperation<T> {};

class IHttpClient;

template <class T>
class IHttpRequest : public IHttpOperation<T> {
public:
    /// The client that made this request. Only for as long as that client lives.
    virtual IHttpClient& HttpClient() const = 0;
    virtual HttpHeaders& Headers() = 0;
    virtual HttpParameters& Parameters() = 0;
    virtual const std::string& Url() const = 0;
};

class IHttpGetRequest : public IHttpRequest<IHttpGetResponse> {};

class IHttpDownloadFileRequest : public IHttpRequest<IHttpDownloadFileResponse> {
public:
    virtual const std::string& OutputPath() const = 0;
};

/// Makes requests, and sends nothing itself.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// The default headers.
    virtual HttpHeaders& Headers() = 0;
    virtual std::shared_ptr<IHttpGetRequest> Get(const std::string& url) = 0;
    virtual std::shared_ptr<IHttpDownloadFileRequest> DownloadFile(const std::string& url,
                                                                   const std::string& outputPath) = 0;
};

}  // namespace sdk
