#include "sdk/web/http/downloading_queue.h"

#include "sdk/web/http/http_extensions.h"
#include "sdk/web/http/uniform_repeater.h"

namespace sdk {

void DownloadingQueue::SetExecutionCancellationToken(engine::CancellationToken cancellationToken) {
    executionCancellationToken = std::move(cancellationToken);
}

void DownloadingQueue::Enqueue(std::shared_ptr<DownloadFileRequest> request) {
    queue.push(std::move(request));
    if (!_inProgress) {
        ExecuteAsync(executionCancellationToken);
    }
}

engine::Task<> DownloadingQueue::ExecuteAsync(engine::CancellationToken cancellationToken) {
    const auto keepAlive = shared_from_this();
    _inProgress = true;
    while (!queue.empty()) {
        const std::shared_ptr<DownloadFileRequest> request = std::move(queue.front());
        queue.pop();
        try {
            engine::ThrowIfCanceled(cancellationToken);
            request->TrySetResult(co_await DownloadAsync(request, cancellationToken));
        } catch (...) {
            // A cancellation that is passed on like this ends the request as canceled.
            request->TrySetException(std::current_exception());
        }
    }
    _inProgress = false;
}

engine::Task<DownloadFileResponse> DownloadingQueue::DownloadAsync(std::shared_ptr<DownloadFileRequest> request,
                                                                   engine::CancellationToken cancellationToken) {
    const auto download = HttpDownloadFileRequestExtensions::IfNonMatch(
        httpClient->DownloadFile(request->Url, request->Path), request->ETag);
    const auto response =
        co_await UniformRepeaterExtensions::AddUniformRepeater(download)->SendAsync(cancellationToken);

    DownloadFileResponse result{.ResponseCode = response->ResponseCode()};
    if (result.ResponseCode == HttpResponseCode::Ok) {
        result.Path = response->OutputPath();
    }
    if (result.ResponseCode == HttpResponseCode::Ok || result.ResponseCode == HttpResponseCode::NotModified) {
        result.ETag = response->ETag();
    }
    co_return result;
}

}  // namespace sdk
