#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"

namespace sdk {

struct DownloadFileResponse {
    int ResponseCode = 0;
    /// Only when the file was downloaded.
    std::optional<std::string> Path;
    std::optional<std::string> ETag;

    bool operator==(const DownloadFileResponse&) const = default;
};

/// A file that is wanted from a `DownloadingQueue`. Its task is completed once; later outcomes are ignored.
class DownloadFileRequest {
public:
    /// `eTag` names the copy that the caller already has. The token cancels the task, but not the download.
    DownloadFileRequest(std::string url, std::string path, std::optional<std::string> eTag = std::nullopt,
                        const engine::CancellationToken& cancellationToken = {})
        : Url(std::move(url)),
          Path(std::move(path)),
          ETag(std::move(eTag)),
          CancellationToken(cancellationToken),
          _onCancel(cancellationToken, [this] { TrySetCanceled(); }) {}

    engine::Task<DownloadFileResponse> Task() const { return taskCompletionSource.GetTask(); }

    void TrySetResult(DownloadFileResponse response) { taskCompletionSource.TrySetResult(std::move(response)); }
    void TrySetCanceled() { taskCompletionSource.TrySetCanceled(); }
    void TrySetException(const std::exception_ptr& exception) { taskCompletionSource.TrySetException(exception); }

    const std::string Url;
    const std::string Path;
    const std::optional<std::string> ETag;
    const engine::CancellationToken CancellationToken;

private:
    engine::TaskSource<DownloadFileResponse> taskCompletionSource;
    std::stop_callback<engine::Action> _onCancel;
};

}  // namespace sdk
