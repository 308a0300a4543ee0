/*
 * Starts reading a file on a worker thread in the constructor and offers the outcome through a
 * shared future. Copies of a request share that one read and its bytes.
 */
#include "foundation/assets/streaming_request.h"

#include "engine/core/files.h"
#include "foundation/assets/path_utils.h"

namespace foundation {

StreamingRequest::StreamingRequest(std::string url) : _url(std::move(url)) {
    std::string_view path = _url;
    for (const std::string_view prefix : {PathUtils::WWW_JAR_PREFIX, PathUtils::WWW_FILE_PREFIX}) {
        path.remove_prefix(path.starts_with(prefix) ? prefix.size() : 0);
    }
    // The worker gets a path of its own, since the view points into this object's string.
    _bytes = std::async(std::launch::async, &engine::ReadFile, std::filesystem::path(path));
}

bool StreamingRequest::IsDone() const {
    // A zero wait only polls, so this can be asked every frame.
    return _bytes.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string StreamingRequest::Error() const {
    return _bytes.get() ? "" : "Cannot read '" + _url + "'";
}

// The view points into the shared result and is valid only while some copy of the request lives.
std::string_view StreamingRequest::Bytes() const {
    const std::optional<std::string>& bytes = _bytes.get();
    return bytes ? std::string_view(*bytes) : std::string_view();
}

}  // namespace foundation
