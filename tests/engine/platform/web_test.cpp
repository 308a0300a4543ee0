/*
 * Sends requests to servers that run inside the test and checks that an answer comes back whole or
 * not at all. Most tests wait with Await; those that look at a request under way keep its task and
 * move time on with Step and Pass. One fixture stays on loopback and acts as the device's backend,
 * to say which certificate file is trusted. The other may leave loopback, to show which rules hold
 * even then.
 */
#include "engine/platform/web.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/platform/web_address.h"
#include "support/web_test.h"

namespace engine {
namespace {

using test::LoopbackServer;
using test::Reply;

class WebRequests : public test::WebTest<>, private DeviceBackend {
protected:
    WebRequests() { Device::Current().SetBackend(this); }
    // The device was given a plain pointer to this fixture, so it is taken back before the fixture
    // goes.
    ~WebRequests() override { Device::Current().SetBackend(nullptr); }

    std::optional<WebResponse> Send(const WebRequest& request) { return Await(Web::Send(request)); }

    // Handed out by the override below, so a test can change what is trusted between two requests.
    std::string trustedCaFile;

private:
    std::string TrustedCaFile() const override { return trustedCaFile; }
};

TEST_F(WebRequests, PostArrivesWholeAndItsAnswerComesBackWhateverTheStatus) {
    // The route is given escaped while the request's address holds plain spaces, so the two meet
    // only if the client escapes the path.
    server.Answer("/a%20b", {.status = 418, .body = "teapot", .headers = {{"x-kind", "china"}}});
    const auto response = Send({.url = server.Url("/a b?q=x y"),
                                .method = WebMethod::Post,
                                .headers = {{"Content-Type", "text/plain"}},
                                .body = "milk",
                                .credentials = BasicCredentials{"app", "key"}});

    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 418);
    EXPECT_EQ(response->body, "teapot");
    // Sent as "x-kind" and found as "X-Kind": the look-up ignores case.
    EXPECT_EQ(response->headers.at("X-Kind"), "china");
    const test::ServedRequest served = server.Requests().at(0);
    EXPECT_EQ(served.method + " " + served.target + " " + served.body, "POST /a%20b?q=x%20y milk");
    // User and password joined as "app:key", in Base64, as HTTP Basic authentication has it.
    EXPECT_EQ(served.headers.at("Authorization"), "Basic YXBwOmtleQ==");
}

TEST_F(WebRequests, WhatMayNotBeReachedFailsWithinAFrame) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "", "not an address", "http://192.0.2.1/",
                            "http://127.0.0.1@192.0.2.1/", "https://127.0.0.1.test/"}) {
        const auto sending = Web::Send({.url = url});
        Step();
        ASSERT_TRUE(sending.IsCompleted()) << url;
        EXPECT_FALSE(sending.Result()) << url;
    }
    // The line break would start a header of its own. It is refused by an exception from Send
    // itself, not by an empty result.
    EXPECT_THROW(Web::Send({.url = server.Url(), .headers = {{"A", "b\r\nInjected: c"}}}), ArgumentError);
}

TEST_F(WebRequests, BrokenAnswersCountAsNone) {
    const std::string kilobyte(1024, 'x');
    // The repeated body is just over the limit: were that 10,240 bytes, 10 + 1 repeats would make
    // 11,264. The first redirect leads back to its own path and so never ends.
    const std::vector<Reply> replies{
        {.body = "{\"cut\":", .isCutOff = true},
        {.body = kilobyte, .repeats = WebResponse::kLargestBody / kilobyte.size() + 1},
        {.status = 302, .headers = {{"Location", "/broken"}}},
        {.status = 302, .headers = {{"Location", "file:///etc/hostname"}}},
        // Leads to the server itself, but by an address that is not loopback.
        {.status = 302, .headers = {{"Location", fmt::format("http://0.0.0.0:{}/elsewhere", server.Port())}}},
    };
    for (std::size_t i = 0; i < replies.size(); ++i) {
        server.Answer("/broken", replies[i]);
        EXPECT_FALSE(Send({.url = server.Url("/broken")})) << "reply " << i;
    }
}

TEST_F(WebRequests, CredentialsDoNotFollowARedirectToAnotherServer) {
    // It listens at an address of its own, which is enough to make it another server although both
    // are on this machine.
    LoopbackServer other;
    other.Answer("/there", {.body = "arrived"});
    server.Answer("/", {.status = 302, .body = "moved", .headers = {{"Location", other.Url("/there")}}});

    EXPECT_EQ(Send({.url = server.Url(), .credentials = BasicCredentials{"app", "key"}}).value().body, "arrived");
    EXPECT_EQ(Send({.url = server.Url(), .headers = {{"Authorization", "Basic abc"}}}).value().body, "arrived");
    // The bodies above show that both requests got here, so this loop does not pass for want of
    // requests.
    for (const test::ServedRequest& request : other.Requests()) {
        EXPECT_FALSE(request.headers.contains("Authorization"));
    }
}

TEST_F(WebRequests, HttpsNeedsATrustedCertificateForThatVeryHost) {
    LoopbackServer secure(LoopbackServer::Protocol::Https);
    EXPECT_FALSE(Send({.url = secure.Url()}));

    trustedCaFile = secure.CertificateFile();
    // The authority is trusted by now, but the server is addressed by another name than in the
    // request that succeeds below.
    EXPECT_FALSE(Send({.url = fmt::format("https://localhost:{}/", secure.Port())}));
    // Checked before the request that succeeds: neither refused connection got as far as sending
    // one.
    EXPECT_THAT(secure.Requests(), testing::IsEmpty());
    EXPECT_TRUE(Send({.url = secure.Url()}));
}

TEST_F(WebRequests, SilentServerIsGivenUpOnAtTheTimeOutOrOnCancellation) {
    server.Answer("/", {.isHeld = true});
    CancellationSource cancellation;
    const auto timed = Web::Send({.url = server.Url(), .timeoutSeconds = 2.0});
    const auto canceled = Web::Send({.url = server.Url()}, cancellation.get_token());

    Pass(1.9);
    EXPECT_FALSE(timed.IsCompleted());
    // Together 2.1 seconds, just past the time-out of 2, where 1.9 was just short of it.
    Pass(0.2);
    EXPECT_FALSE(timed.Result());
    // The timed request is over, so the one still in flight is the one to be cancelled.
    EXPECT_TRUE(Network::IsRequestInFlight());

    cancellation.request_stop();
    Step();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(Network::IsRequestInFlight());
}

TEST_F(WebRequests, OnlyACompleteSuccessfulDownloadReplacesTheFile) {
    const test::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "pack.bin";
    ReplaceFile(file, "old");

    // The case that succeeds comes last, since the others count on the file still holding "old".
    const std::vector<std::pair<Reply, const char*>> cases{
        {{.status = 304}, "old"},
        {{.status = 500, .body = "sorry"}, "old"},
        {{.body = "ne", .isCutOff = true}, "old"},
        {{.body = "new"}, "new"},
    };
    for (const auto& [reply, contents] : cases) {
        server.Answer("/", reply);
        Send({.url = server.Url(), .outputFile = file});
        EXPECT_EQ(ReadFile(file), contents) << reply.status;
        // One entry in the folder means that no partly written download was left beside the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
}

/// May leave loopback, but goes no further than 0.0.0.0, which is this machine under another address.
class UnrestrictedWebRequests : public test::WebTest<> {
protected:
    UnrestrictedWebRequests() : WebTest([](ApplicationOptions& options) { options.isLoopbackOnly = false; }) {
        // By a convention that curl and others follow, this turns proxies off for every host, so
        // that a proxy set in the environment cannot come between the test and its server.
        setenv("no_proxy", "*", 1);
    }
};

TEST_F(UnrestrictedWebRequests, CredentialsNeverTravelInTheClear) {
    const std::string url = fmt::format("http://0.0.0.0:{}/", server.Port());
    EXPECT_FALSE(Await(Web::Send({.url = url, .credentials = BasicCredentials{"app", "key"}})));
    EXPECT_FALSE(Await(Web::Send({.url = url, .headers = {{"authorization", "Basic abc"}}})));
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    // The same address works without credentials, so it was they that stopped the two requests
    // above.
    EXPECT_TRUE(Await(Web::Send({.url = url})));
}

TEST_F(UnrestrictedWebRequests, PlaceholderHostsAreNotEvenLookedUp) {
    // The capitals show that the ending is matched without regard to case. Nothing is sent: the
    // address is only parsed and asked.
    EXPECT_FALSE(WebAddress::Parse("https://Users.Publisher.EXAMPLE/api").value().MayBeReached());
    EXPECT_TRUE(WebAddress::Parse("https://example.org/").value().MayBeReached());
}

}  // namespace
}  // namespace engine
