#pragma once

#include "sdk/web/http/http_interfaces.h"

namespace sdk {

/// The header or parameter of that name.
template <class Map>
std::optional<std::string> FindEntry(const Map& entries, const std::string& key) {
    const auto found = entries.find(key);
    return found != entries.end() ? std::optional(found->second) : std::nullopt;
}

namespace HttpClientExtensions {

inline std::optional<std::string> GetHeader(IHttpClient& client, const std::string& key) {
    return FindEntry(client.Headers(), key);
}

inline void SetHeader(IHttpClient& client, const std::string& key, const std::string& value) {
    client.Headers()[key] = value;
}

/// The token is already encoded.
inline void SetBasicAuthorizationToken(IHttpClient& client, const std::string& token) {
    SetHeader(client, "Authorization", "Basic " + token);
}

}  // namespace HttpClientExtensions

/// The setters give the request back, and leave it unchanged for a value that is none.
namespace HttpRequestExtensions {

template <class Request>
std::optional<std::string> GetHeader(const std::shared_ptr<Request>& request, const std::string& key) {
    return FindEntry(request->Headers(), key);
}

template <class Request>
std::optional<std::string> GetParameter(const std::shared_ptr<Request>& request, const std::string& key) {
    return FindEntry(request->Parameters(), key);
}

template <class Request>
std::shared_ptr<Request> SetHeader(std::shared_ptr<Request> request, const std::string& key,
                                   const std::optional<std::string>& value) {
    if (value) {
        request->Headers()[key] = *value;
    }
    return request;
}

/// Neither the key nor the value is escaped.
template <class Request>
std::shared_ptr<Request> SetParameter(std::shared_ptr<Request> request, const std::string& key,
                                      const std::optional<std::string>& value) {
    if (value) {
        request->Parameters()[key] = *value;
    }
    return request;
}

template <class Request>
std::shared_ptr<Request> SetParameter(std::shared_ptr<Request> request, const std::string& key, int value) {
    return SetParameter(std::move(request), key, std::to_string(value));
}

/// For a request to an absolute address, which does not get its client's headers by itself.
template <class Request>
std::shared_ptr<Request> UseAuthorizationHeader(std::shared_ptr<Request> request) {
    const std::string value = HttpClientExtensions::GetHeader(request->HttpClient(), "Authorization").value_or("");
    return value.empty() ? request : SetHeader(request, "Authorization", value);
}

}  // namespace HttpRequestExtensions

namespace HttpGetRequestExtensions {

/// Quotes the tag; without one, sends just the quotes.
inline std::shared_ptr<IHttpGetRequest> IfNonMatch(std::shared_ptr<IHttpGetRequest> request,
                                                   const std::optional<std::string>& eTag) {
    return HttpRequestExtensions::SetHeader(std::move(request), "If-None-Match", '"' + eTag.value_or("") + '"');
}

}  // namespace HttpGetRequestExtensions

namespace HttpDownloadFileRequestExtensions {

/// Sends the tag as it is; without one, no header.
inline std::shared_ptr<IHttpDownloadFileRequest> IfNonMatch(std::shared_ptr<IHttpDownloadFileRequest> request,
                                                            const std::optional<std::string>& eTag) {
    return HttpRequestExtensions::SetHeader(std::move(request), "If-None-Match", eTag);
}

}  // namespace HttpDownloadFileRequestExtensions

namespace HttpResponseExtensions {

inline std::optional<std::string> GetHeader(const IHttpResponse& response, const std::string& key) {
    return FindEntry(response.Headers(), key);
}

}  // namespace HttpResponseExtensions

namespace HttpOperationExtensions {

template <class Operation>
typename Operation::Sending SendAsync(const std::shared_ptr<Operation>& operation) {
    return operation->SendAsync(engine::CancellationToken());
}

}  // namespace HttpOperationExtensions
}  // namespace sdk
