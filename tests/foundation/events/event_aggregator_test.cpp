/*
 * Checks how the event aggregator, its scopes and the static dispatcher deliver events and forget
 * subscribers. Porter writes a letter for each event it hears, so order and count can be compared
 * as one string. Its handlers finish without waiting, which lets a test read that string straight
 * after publishing. Subscriptions made through a scope reach the same aggregator but end with the
 * scope.
 */
#include <thread>

#include "foundation/events/event_dispatcher.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using engine::Task;
using engine::TaskStatus;

struct Knock {};
struct LoudKnock : Knock {};
struct Ring {};

struct Porter : IEventSubscriber<Knock>, IEventSubscriber<Ring> {
    Task<> OnHandleEventAsync(Knock /*evt*/) override { return Note('k'); }
    Task<> OnHandleEventAsync(Ring /*evt*/) override { return Note('r'); }

    Task<> Note(char what) {
        heard += what;
        co_return;
    }

    std::string heard;
};

struct Aggregation : test::EngineTest {
    // Wraps a plain action as a handler that gives the publication no task to wait for.
    static AsyncEventHandler<Knock> Calling(engine::Action action) {
        return [action](Knock) {
            action();
            return std::nullopt;
        };
    }

    EventAggregator aggregator;
    const std::shared_ptr<Porter> porter = std::make_shared<Porter>();
};

TEST_F(Aggregation, EventsMatchExactlyAndEqualSubscriptionsCountOnce) {
    aggregator.AddSubscriber(porter);
    // Subscribing the whole porter and subscribing it for Knock are two subscriptions, and
    // repeating the second adds none. One Knock is therefore heard twice and one Ring once, while
    // LoudKnock matches neither, though it derives from Knock.
    aggregator.AddSubscriber<Knock>(porter);
    const SubscriptionToken again = aggregator.AddSubscriber<Knock>(porter);
    EXPECT_FALSE(aggregator.AddSubscriber(std::shared_ptr<Porter>()));
    EXPECT_EQ(aggregator.SubscribersCount(), 2);

    aggregator.PublishEventAsync(Knock());
    aggregator.PublishEventAsync(Ring());
    aggregator.PublishEventAsync(LoudKnock());
    EXPECT_TRUE(aggregator.PublishEventAsync(std::optional<Knock>()).IsCompleted());
    EXPECT_EQ(porter->heard, "kkr");

    EXPECT_TRUE(aggregator.RemoveSubscriber(again));
    // `again` stood for this same subscription, so nothing is left to remove.
    EXPECT_FALSE(aggregator.RemoveSubscriber<Knock>(porter));
    EXPECT_TRUE(aggregator.RemoveSubscriber(porter));
}

TEST_F(Aggregation, ThePublicationEndsWithItsLastHandlerAndHasEveryError) {
    std::array<engine::TaskSource<>, 3> sources;
    for (const auto& source : sources) {
        aggregator.AddSubscriber<Knock>([&source](Knock) { return source.GetTask(); });
    }
    aggregator.AddSubscriber<Ring>([&](Ring) { return sources[0].GetTask(); });
    const Task<> knock = aggregator.PublishEventAsync(Knock());
    const auto error = std::make_exception_ptr(engine::IoError("stuck"));

    sources[0].TrySetCanceled();
    sources[2].TrySetException(error);
    // The second handler is still pending, so the publication is too.
    EXPECT_FALSE(knock.IsCompleted());
    sources[1].TrySetException(error);

    // The cancellation adds no error, and the same exception from two handlers counts twice.
    EXPECT_THAT([&] { knock.Result(); },
                ::testing::Throws<AggregateError>(::testing::Field(&AggregateError::errors, ::testing::SizeIs(2))));
    EXPECT_EQ(aggregator.PublishEventAsync(Ring()).Status(), TaskStatus::Canceled);
}

TEST_F(Aggregation, APublicationGoesToThoseSubscribedWhenItBegan) {
    int lateCalls = 0;
    aggregator.AddSubscriber<Knock>(Calling([&] {
        // The nested Ring reaches the porter before its removal, and the Knock already under way
        // still does afterwards, which gives "rk". The handler added here has to wait for the next
        // Knock.
        aggregator.PublishEventAsync(Ring());
        aggregator.RemoveSubscriber(porter);
        aggregator.AddSubscriber<Knock>(Calling([&] { ++lateCalls; }));
    }));
    aggregator.AddSubscriber(porter);

    aggregator.PublishEventAsync(Knock());
    EXPECT_EQ(lateCalls, 0);
    aggregator.PublishEventAsync(Knock());
    EXPECT_EQ(porter->heard, "rk");
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(Aggregation, AScopeDropsOnlyItsOwnAndStaysUsable) {
    aggregator.AddSubscriber<Ring>(porter);
    auto scope = aggregator.CreateScope();
    scope->AddSubscriber<Knock>(porter);
    scope->Dispose();
    EXPECT_EQ(std::pair(aggregator.SubscribersCount(), scope->SubscribersCount()), std::pair(1, 0));

    scope->AddSubscriber<Knock>(porter);
    aggregator.PublishEventAsync(Knock());
    // Destroying the scope drops its subscriptions as Dispose does, so the second Knock goes
    // unheard.
    scope.reset();
    aggregator.PublishEventAsync(Knock());
    EXPECT_EQ(porter->heard, "k");
}

TEST_F(Aggregation, AScopeDropsASubscribersTokenOnlyWithItsSubscription) {
    const auto scope = aggregator.CreateScope();
    const SubscriptionToken token = scope->AddSubscriber<Knock>(porter);
    EXPECT_TRUE(aggregator.RemoveSubscriber(token));

    // The subscription was removed through the aggregator, but the scope still holds its token.
    // Removal by subscriber fails and keeps the token, while removal by token also reports false
    // but clears it.
    EXPECT_FALSE(scope->RemoveSubscriber<Knock>(porter));
    EXPECT_EQ(scope->SubscribersCount(), 1);
    EXPECT_FALSE(scope->RemoveSubscriber(token));
    EXPECT_EQ(scope->SubscribersCount(), 0);
}

TEST_F(Aggregation, TheDispatcherCallsACallbackOnceForEachToken) {
    int sum = 0;
    const auto add = [&](int amount) { sum += amount; };
    const SubscriptionToken first = EventDispatcher::Subscribe<int>(add);
    // The same callback gets a second token and runs twice: 10 + 10, then 1 after one token is
    // gone, makes 21.
    EventDispatcher::Subscribe<int>(add);
    EventDispatcher::Dispatch(10);
    EventDispatcher::Unsubscribe(first);
    EventDispatcher::Dispatch(1);
    EXPECT_EQ(sum, 21);
}

TEST_F(Aggregation, ThreadsPublishSubscribeAndDisposeAtOnce) {
    const auto scope = aggregator.CreateScope();
    aggregator.AddSubscriber(porter);
    aggregator.AddSubscriber<Knock>(Calling([&] { scope->AddSubscriber<Ring>(porter); }));
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round) {
                aggregator.PublishEventAsync(Knock());
                scope->Dispose();
                // The temporary scope ends with the statement, so subscriptions come and go while
                // other threads publish.
                aggregator.CreateScope()->AddSubscriber<Knock>(Calling([] {}));
            }
        });
    }
    // Joins the threads before `heard` is read. 4 threads times 200 rounds make 800 Knocks, and
    // each must arrive exactly once.
    threads.clear();
    EXPECT_EQ(porter->heard, std::string(800, 'k'));
}

}  // namespace
}  // namespace foundation
