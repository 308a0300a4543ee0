/*
 * Checks how the HTTP client builds requests and reports their outcome. A request is made by the
 * client, extended by helper functions that return it for chaining, and then sent. Any status the
 * server gives is a response, while a failed connection or a cancellation surfaces as an exception
 * when the result is awaited.
 */
#include "sdk/web/http/engine_http_client.h"
#include "sdk/web/http/http_extensions.h"
#include "support/web_test.h"

namespace sdk {
namespace {

using HttpOperationExtensions::SendAsync;
using HttpRequestExtensions::GetHeader;
using HttpRequestExtensions::SetParameter;

class HttpClient : public test::WebTest<> {
protected:
    // The surplus slashes are deliberate: this endpoint joined with "/a.json" must give
    // "/base/a.json".
    EngineHttpClient client{server.Url("/base//")};
};

TEST_F(HttpClient, OnlyRelativeAddressesGetTheEndpointAndTheDefaultHeaders) {
    HttpClientExtensions::SetBasicAuthorizationToken(client, "abc");

    const auto relative = client.Get("/a.json");
    EXPECT_EQ(relative->Url(), server.Url("/base/a.json"));
    EXPECT_EQ(GetHeader(relative, "Authorization"), "Basic abc");

    const auto absolute = client.Get("https://other.example/b");
    EXPECT_EQ(absolute->Url(), "https://other.example/b");
    // Default headers stay off absolute addresses, so the token is not sent to a foreign host
    // unless a request asks for it, as the next line does.
    EXPECT_THAT(absolute->Headers(), testing::IsEmpty());
    EXPECT_EQ(GetHeader(HttpRequestExtensions::UseAuthorizationHeader(absolute), "Authorization"), "Basic abc");
}

TEST_F(HttpClient, GetSendsItsParametersInOrderAndAnErrorStatusIsAResult) {
    server.Answer("/base/a", {.status = 404, .body = "gone", .headers = {{"etag", "\"xyz\""}}});
    // Parameters keep the order of the calls, so z comes before b. The space becomes %20, and c is
    // left out because it has no value.
    const auto request =
        SetParameter(SetParameter(SetParameter(client.Get("/a"), "z", 1), "b", "x y"), "c", std::nullopt);

    // Takes the bare tag and adds the quotes that the header needs.
    const auto response = Await(SendAsync(HttpGetRequestExtensions::IfNonMatch(request, "old")));

    EXPECT_EQ(response->ResponseCode(), 404);
    EXPECT_EQ(response->Body(), "gone");
    // The header name matched despite its lower case, and the quotes were removed.
    EXPECT_EQ(response->ETag(), "xyz");
    EXPECT_EQ(server.Requests().at(0).target, "/base/a?z=1&b=x%20y");
    EXPECT_EQ(server.Requests().at(0).headers.at("If-None-Match"), "\"old\"");
}

TEST_F(HttpClient, NoAnswerIsAnError) {
    EXPECT_THAT([&] { Await(SendAsync(client.Get("https://nowhere.example/"))); },
                testing::ThrowsMessage<engine::IoError>(testing::StrEq("Network or http exception")));
}

TEST_F(HttpClient, CanceledDownloadLeavesNothingBehind) {
    server.Answer("/base/pack", {.body = "late", .isHeld = true});
    const test::TemporaryFolder folder;
    engine::CancellationSource cancellation;
    const auto sending = client.DownloadFile("/pack", folder.Path() / "pack")->SendAsync(cancellation.get_token());
    // Cancelling earlier could stop the download before it was sent. The held reply keeps it open
    // once it has arrived.
    PollUntil([&] { return !server.Requests().empty(); });

    cancellation.request_stop();

    EXPECT_THROW(Await(sending), engine::OperationCanceledError);
    // The folder must be empty, so a partly written file would fail here too.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace sdk
