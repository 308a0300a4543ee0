/*
 * Drives the download queue against the loopback server and checks files, task results and served
 * requests. Enqueue builds a request, hands it to the queue and returns the request's task, which
 * later carries the response, an error or a cancellation. Nothing completes until the test lets
 * time pass or steps the engine.
 */
#include "sdk/web/http/downloading_queue.h"

#include "engine/core/files.h"
#include "sdk/web/http/engine_http_client.h"
#include "support/web_test.h"

namespace sdk {
namespace {

using engine::TaskStatus;

class Downloads : public test::WebTest<> {
protected:
    std::string File(const std::string& name) const { return folder.Path() / name; }

    engine::Task<DownloadFileResponse> Enqueue(const std::string& name, std::optional<std::string> eTag = {},
                                               const engine::CancellationToken& token = {}) {
        // One name gives both the address and the file, so "new" is fetched from "/new" and saved
        // as "new" in the temporary folder.
        const auto request = std::make_shared<DownloadFileRequest>("/" + name, File(name), eTag, token);
        queue->Enqueue(request);
        return request->Task();
    }

    test::TemporaryFolder folder;
    // Held by pointer so that a test can give up its own reference while requests are still
    // pending.
    std::shared_ptr<DownloadingQueue> queue =
        std::make_shared<DownloadingQueue>(std::make_shared<EngineHttpClient>(server.Url()));
};

TEST_F(Downloads, RunInOrderAndEachOutcomeReachesItsOwnRequest) {
    server.Answer("/new", {.body = "fresh", .headers = {{"ETag", "\"n\""}}});
    server.Answer("/kept", {.status = 304, .headers = {{"ETag", "\"k\""}}});
    server.Answer("/cut", {.body = "ha", .isCutOff = true});
    engine::ReplaceFile(File("kept"), "mine");

    const auto fresh = Enqueue("new");
    const auto cut = Enqueue("cut");
    // No answer is set for this one, so the server replies 404.
    const auto missing = Enqueue("missing");
    const auto kept = Enqueue("kept", "k");
    // Leaves room for the second attempt at "/missing", which follows after a pause. The cut
    // download is not repeated, as the served list below shows.
    PassAnswering(1.1);

    // The ETag loses its quotes on the way: "\"n\"" arrives as n.
    EXPECT_EQ(fresh.Result(), (DownloadFileResponse{200, File("new"), "n"}));
    EXPECT_THROW(cut.Result(), engine::IoError);
    EXPECT_EQ(missing.Result(), DownloadFileResponse{.ResponseCode = 404});
    // A 304 names no file, because nothing was written and the old content stays.
    EXPECT_EQ(kept.Result(), (DownloadFileResponse{304, std::nullopt, "k"}));
    EXPECT_EQ(engine::ReadFile(File("new")), "fresh");
    EXPECT_EQ(engine::ReadFile(File("kept")), "mine");
    EXPECT_FALSE(queue->InProgress());

    const auto served = server.Requests();
    const auto to = [](const char* target) { return testing::Field(&test::ServedRequest::target, target); };
    ASSERT_THAT(served, testing::ElementsAre(to("/new"), to("/cut"), to("/missing"), to("/missing"), to("/kept")));
    EXPECT_FALSE(served.front().headers.contains("If-None-Match"));
    EXPECT_EQ(served.back().headers.at("If-None-Match"), "k");
}

TEST_F(Downloads, CancelingTheExecutionEndsEveryRequestWithoutSendingTheRest) {
    server.Answer("/a", {.isHeld = true});
    engine::CancellationSource cancellation;
    queue->SetExecutionCancellationToken(cancellation.get_token());
    const std::vector tasks{Enqueue("a"), Enqueue("b"), Enqueue("c")};
    // The tasks must still end properly after the test has let go of the queue.
    queue.reset();
    // Waits until "/a" is really at the server. Its held reply then keeps it in flight, with the
    // other two queued behind it.
    PollUntil([&] { return !server.Requests().empty(); });

    cancellation.request_stop();
    Step();

    for (const auto& task : tasks) {
        EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    }
    EXPECT_FALSE(engine::Network::IsRequestInFlight());
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(Downloads, RequestThatCanceledItselfIsStillFetchedButStaysCanceled) {
    server.Answer("/a", {.body = "late"});
    engine::CancellationSource cancellation;
    const auto task = Enqueue("a", {}, cancellation.get_token());
    // The task ends as Canceled, yet the queue still fetches the file. The late success must not
    // try to change the finished task.
    cancellation.request_stop();
    AwaitAnswers();

    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
    EXPECT_EQ(engine::ReadFile(File("a")), "late");
}

}  // namespace
}  // namespace sdk
