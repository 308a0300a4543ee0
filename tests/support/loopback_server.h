#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/web_request.h"

namespace test {

struct ServedRequest {
    std::string method;
    /// The path and the query, exactly as they were sent.
    std::string target;
    engine::WebHeaders headers;
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    engine::WebHeaders headers;
    /// The body is sent this many times over, without ever being held whole.
    std::size_t repeats = 1;
    /// Promises one byte more than it sends, then hangs up.
    bool isCutOff = false;
    /// Not sent until `ReleaseHeldReplies`.
    bool isHeld = false;
};

/// A real web server on a free loopback port, with threads of its own. It answers 404 to whatever it was not told of.
class LoopbackServer {
public:
    /// An HTTPS server makes its own certificate, which is good for 127.0.0.1 and not for "localhost".
    enum class Protocol { Http, Https };

    explicit LoopbackServer(Protocol protocol = Protocol::Http);
    ~LoopbackServer();

    /// Requests for `path`, whatever their method and query, get these replies in turn; the last one stays.
    void Answer(const std::string& path, std::vector<Reply> replies);
    void Answer(const std::string& path, Reply reply) { Answer(path, std::vector{std::move(reply)}); }
    void ReleaseHeldReplies();

    std::string Url(const std::string& path = "") const;
    int Port() const;
    /// The file to trust in order to accept the HTTPS server.
    std::filesystem::path CertificateFile() const;

    /// In the order of their arrival.
    std::vector<ServedRequest> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace test
