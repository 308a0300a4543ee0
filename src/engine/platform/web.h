#pragma once

#include <list>
#include <memory>
#include <optional>

#include "engine/core/service.h"
#include "engine/core/task.h"
#include "engine/platform/web_request.h"

namespace engine {

/// Sends HTTP and HTTPS requests without ever making a frame wait for them. A host that `Network` rules out fails
/// at once. Main thread only.
class Web final : public Service<Web> {
public:
    Web();
    ~Web();

    /// Ends at the start of a later frame: with the answer, whatever its status, or with none when no complete answer
    /// came. The token aborts the request. Throws `ArgumentError` for a header that cannot be sent, and `IoError`
    /// for an output file that cannot be written.
    static Task<std::optional<WebResponse>> Send(const WebRequest& request, const CancellationToken& token = {});

    /// Moves what the sockets have ready, and completes the requests that have ended.
    void Poll();

private:
    struct Library;
    struct Exchange;

    Task<std::optional<WebResponse>> Begin(const WebRequest& request, const CancellationToken& token);
    void MoveBytes();
    std::size_t BodyBytesInFlight() const;

    /// Made for the first request that goes out, since most starts need none.
    std::unique_ptr<Library> _library;
    std::list<Exchange> _exchanges;
};

}  // namespace engine
