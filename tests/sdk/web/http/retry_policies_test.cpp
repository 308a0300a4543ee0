/*
 * Tests the wrappers that repeat a request, wait for a network or post work to the main thread. A
 * wrapper takes an operation and is itself one, so settings can be chained around it before
 * SendAsync. Time moves only through the fixture, which lets the tests check a pause to within a
 * frame.
 */
#include <future>

#include "sdk/web/http/engine_http_client.h"
#include "sdk/web/http/incremental_repeater.h"
#include "sdk/web/http/internet_reachability_waiter.h"
#include "sdk/web/http/uniform_repeater.h"
#include "support/phone_test.h"
#include "support/web_test.h"

namespace sdk {
namespace {

using namespace IncrementalRepeaterExtensions;
using namespace UniformRepeaterExtensions;
using testing::ElementsAre;

class RetryPolicies : public test::WebTest<test::PhoneTest> {
protected:
    std::shared_ptr<IHttpGetRequest> Get() { return client.Get("/"); }

    EngineHttpClient client{server.Url()};
};

TEST_F(RetryPolicies, ErrorStatusesAreRetriedAfterTheirPauses) {
    // The server gives the statuses in order and repeats the last one when attempts outnumber
    // them. Each pause stands for one retry, so {500} with {1000} means two requests.
    struct Case {
        std::shared_ptr<IHttpOperation<IHttpGetResponse>> operation;
        std::vector<int> statuses;
        std::vector<int> pauses;
        int result;
    };
    // Used by two cases, to show that each send begins with a fresh count of attempts.
    const auto reused = AddUniformRepeater(Get());
    // Status 400 is retried and 399 is not. A limit of one attempt or a negative delay switches
    // retries off. With a base of 200 and a cap of 500, the growing pauses are 200, 400, 500 and
    // 500.
    const std::vector<Case> cases{
        {reused, {500}, {1000}, 500},
        {reused, {400, 200}, {1000}, 200},
        {AddUniformRepeater(Get()), {399}, {}, 399},
        {SetMaxAttempts(AddUniformRepeater(Get()), 1), {500}, {}, 500},
        {SetDelay(AddUniformRepeater(Get()), -1), {500}, {}, 500},
        {MakeInfinity(SetDelay(AddUniformRepeater(Get()), 300)), {500, 500, 500, 304}, {300, 300, 300}, 304},
        {AddIncrementalRepeater(Get()), {500}, {1000, 2000}, 500},
        {SetMaxDelay(MakeInfinity(SetBaseDelay(AddIncrementalRepeater(Get()), 200)), 500),
         {500, 500, 500, 500, 200},
         {200, 400, 500, 500},
         200},
    };
    for (const Case& one : cases) {
        std::vector<test::Reply> replies;
        std::ranges::transform(one.statuses, std::back_inserter(replies),
                               [](int code) { return test::Reply{.status = code}; });
        server.Answer("/", replies);

        const auto sending = one.operation->SendAsync({});
        for (const int pause : one.pauses) {
            // The pause is counted from the failed answer, so that answer must arrive before the
            // clock is moved.
            AwaitAnswers();
            EXPECT_THAT(
                TakeLog(engine::LogLevel::Info),
                ElementsAre(fmt::format("[BaseRepeater] Retry to perform operation in {} milliseconds.", pause)));
            // Stops one frame short of the pause, where no request may be under way. The next step
            // crosses the limit and sends it.
            Pass(pause / 1000.0 - kFrameSeconds);
            EXPECT_FALSE(engine::Network::IsRequestInFlight());
            Step();
        }
        AwaitAnswers();
        EXPECT_EQ(sending.Result()->ResponseCode(), one.result);
    }
}

TEST_F(RetryPolicies, NetworkFailureIsNotRetriedAndCancellationEndsAPause) {
    EXPECT_THROW(Await(AddUniformRepeater(client.Get("https://nowhere.example"))->SendAsync({})), engine::IoError);
    // A retry would have logged its pause, so an empty log means that the error went straight
    // through.
    EXPECT_THAT(TakeLog(engine::LogLevel::Info), testing::IsEmpty());

    engine::CancellationSource cancellation;
    // The root address has no answer set, so it returns 404 and the endless repeater enters its
    // pause.
    const auto sending = MakeInfinity(AddUniformRepeater(Get()))->SendAsync(cancellation.get_token());
    const auto quietDelay = TaskExtensions::DelayWithoutException(5000, cancellation.get_token());
    AwaitAnswers();
    cancellation.request_stop();
    // Both tasks end within request_stop, with no step in between. The repeater reports the
    // cancellation, while the quiet delay counts it as a normal end.
    EXPECT_EQ(sending.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(quietDelay.Status(), engine::TaskStatus::Succeeded);
}

TEST_F(RetryPolicies, WaiterHoldsTheSendBackWhileOffline) {
    phone.SetNetwork(false);
    const auto sending = InternetReachabilityWaiterExtensions::AddInternetReachabilityWaiter(Get())->SendAsync({});
    PassAnswering(2.5);
    EXPECT_FALSE(sending.IsCompleted());

    phone.SetNetwork(true);
    PassAnswering(0.5);
    // The 404 is the server's own reply, so the request did go out once the network returned.
    EXPECT_EQ(sending.Result()->ResponseCode(), 404);
}

TEST_F(RetryPolicies, OnlyTheMainThreadCanPostToItself) {
    int sum = 0;
    // Queues the sum for the next step instead of running it at once, which is why sum is still 0
    // before Step.
    const auto post = [&] { TaskExtensions::PostToOnEngineThread([&](int a, int b) { sum += a + b; }, 2, 3); };
    post();
    // The get call rethrows in the test what the other thread threw. That attempt queues nothing,
    // so the final sum is 5 and not 10.
    EXPECT_THROW(std::async(std::launch::async, post).get(), engine::InvalidOperationError);
    EXPECT_EQ(sum, 0);
    Step();
    EXPECT_EQ(sum, 5);
    EXPECT_THAT(TakeLog(engine::LogLevel::Error), ElementsAre("Current SynchronizationContext is null."));
}

}  // namespace
}  // namespace sdk
