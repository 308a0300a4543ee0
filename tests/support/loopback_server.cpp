#include "support/loopback_server.h"

#include <condition_variable>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/temporary_folder.h"

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";

// Pairs an OpenSSL object with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> MakeSelfSignedCertificate(EVP_PKEY* key) {
    // Far to both sides of now, so that no clock makes it invalid.
    constexpr long kYearSeconds = 365L * 24 * 60 * 60;
    Owned<X509> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kYearSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kYearSeconds);
    X509_set_pubkey(certificate.get(), key);

    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // The same name as subject and issuer, with a signature by its own key, makes the certificate
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(certificate.get(), address.get(), -1);
    // Signing comes last, because the signature covers all that was set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

// Writes the certificate, without its key, to the file that a client is to trust. The server's TLS
// context takes its own references to both objects, so the local owners may release theirs on
// return.
std::unique_ptr<httplib::Server> MakeHttpsServer(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = MakeSelfSignedCertificate(key.get());
    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.body.empty()) {
        return;
    }
    // A body of 4 bytes repeated 3 times makes 12. When cut off, the reply announces 13, and the
    // provider returns false once 12 are sent, which ends the connection early. Each call writes
    // one whole body, so only a single copy is held.
    const std::size_t size = reply.body.size() * reply.repeats;
    response.set_content_provider(size + (reply.isCutOff ? 1 : 0), "text/plain",
                                  [body = reply.body, size](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                      return sent < size && sink.write(body.data(), body.size());
                                  });
}

}  // namespace

struct LoopbackServer::State {
    Reply NextReply(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});

        // The query does not count: "/a?b=1" looks up "/a", and a target without a question mark
        // is used whole. A path that was never given replies gets an empty list here, and so a
        // 404.
        std::vector<Reply>& waiting = replies[request.target.substr(0, request.target.find('?'))];
        // A copy, since the wait below lets go of the mutex, and `Answer` may then replace the
        // list.
        const Reply reply = waiting.empty() ? Reply{.status = 404} : waiting.front();
        if (waiting.size() > 1) {
            waiting.erase(waiting.begin());
        }
        // Other requests are still served during this wait. The flag is never set back, so after a
        // release a held reply goes out at once.
        released.wait(lock, [&] { return !reply.isHeld || isReleased; });
        return reply;
    }

    Protocol protocol = Protocol::Http;
    TemporaryFolder folder;
    std::unique_ptr<httplib::Server> server;
    int port = 0;

    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, std::vector<Reply>> replies;
    std::vector<ServedRequest> requests;

    // Declared last, so that it is destroyed before the server that it runs.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Protocol protocol) : _state(std::make_unique<State>()) {
    _state->protocol = protocol;
    _state->server =
        protocol == Protocol::Https ? MakeHttpsServer(CertificateFile()) : std::make_unique<httplib::Server>();

    httplib::Server& server = *_state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Write(_state->NextReply(request), response);
    };
    server.Get(".*", serve).Post(".*", serve);
    // A connection that is kept alive would hold up the server's end.
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(2).set_tcp_nodelay(true);
    // Binding here and not on the listener thread makes the port known before the constructor
    // returns.
    _state->port = server.bind_to_any_port(kHost);
    if (_state->port < 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    _state->listener = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping a server that has not begun to listen has no effect.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    ReleaseHeldReplies();
    _state->server->stop();
    _state->listener.join();
}

void LoopbackServer::Answer(const std::string& path, std::vector<Reply> replies) {
    const std::scoped_lock lock(_state->mutex);
    // Drops the replies still waiting for that path. A `path` with a query would never match, as
    // `NextReply` cuts the query off.
    _state->replies[path] = std::move(replies);
}

void LoopbackServer::ReleaseHeldReplies() {
    const std::scoped_lock lock(_state->mutex);
    _state->isReleased = true;
    _state->released.notify_all();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", _state->protocol == Protocol::Https ? "https" : "http", kHost, Port(), path);
}

int LoopbackServer::Port() const {
    return _state->port;
}

std::filesystem::path LoopbackServer::CertificateFile() const {
    return _state->folder.Path() / "certificate.pem";
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace test
