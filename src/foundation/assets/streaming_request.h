#pragma once

#include <future>
#include <optional>
#include <string>

namespace foundation {

/// Reads the file at a "jar:file://" or "file://" address on a worker, starting at once.
class StreamingRequest {
public:
    explicit StreamingRequest(std::string url);

    bool IsDone() const;
    // Both wait for the end.
    /// Empty on success.
    std::string Error() const;
    std::string_view Bytes() const;

private:
    std::string _url;
    std::shared_future<std::optional<std::string>> _bytes;
};

}  // namespace foundation
