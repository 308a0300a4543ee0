#pragma once

#include <queue>

#include "sdk/web/http/download_file_request.h"
#include "sdk/web/http/http_interfaces.h"

namespace sdk {

/// Downloads files one after another. Always owned by a `std::shared_ptr`; it finishes its work even if that is
/// dropped.
class DownloadingQueue : public std::enable_shared_from_this<DownloadingQueue> {
public:
    explicit DownloadingQueue(std::shared_ptr<IHttpClient> client) : httpClient(std::move(client)) {}

    bool InProgress() const { return _inProgress; }
    /// For the executions that start from now on.
    void SetExecutionCancellationToken(engine::CancellationToken cancellationToken);

    /// Starts an execution unless one is in progress.
    void Enqueue(std::shared_ptr<DownloadFileRequest> request);
    /// Ends when the queue is empty. The token aborts the current download and cancels all that wait.
    engine::Task<> ExecuteAsync(engine::CancellationToken cancellationToken);

private:
    engine::Task<DownloadFileResponse> DownloadAsync(std::shared_ptr<DownloadFileRequest> request,
                                                     engine::CancellationToken cancellationToken);

    std::shared_ptr<IHttpClient> httpClient;
    std::queue<std::shared_ptr<DownloadFileRequest>> queue;
    engine::CancellationToken executionCancellationToken;
    bool _inProgress = false;
};

}  // namespace sdk
