/*
 * Checks everything that waits: routines, timed calls, delays and tasks, and the two time bases
 * they run on. The components here start the waits and note what happened, and the tests move the
 * clock by frames, so lengths can be checked to the frame. The main themes are what ends a wait,
 * such as stopping, deactivation, destruction or cancellation, and what a stay in the background
 * does to time.
 */
#include <thread>

#include "engine/core/main_loop.h"
#include "engine/core/task.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Runner final : public Component {
public:
    // Counts before it waits, so the count rises as soon as the routine is entered.
    Routine Count(double seconds) {
        for (;;) {
            ++count;
            co_await WaitSeconds(seconds);
        }
    }

    // The action may end this very routine. The line after it still runs, as a routine can be
    // ended only where it waits; the inner Count is then not entered.
    Routine DoThenCount(Action action) {
        co_await NextFrame();
        action();
        ++count;
        co_await Count(0);
    }

    // The inner error arises a frame later, inside an awaited routine, and must still reach this
    // catch. The second error has nobody to catch it and goes to the log.
    Routine CatchFromInner() {
        try {
            co_await DoThenCount([] { throw Error("inner"); });
        } catch (const Error&) {
            count = -1;
        }
        throw Error("outer");
    }

    int count = 0;
};

/// Sets a wait of each kind on real time as the application comes back from the background.
class Resumer final : public Component {
public:
    static constexpr double kSeconds = 0.5;

    void OnPause(bool isPaused) override {
        if (isPaused) {
            return;
        }
        CallAfter(kSeconds, [this] { ended.emplace_back("call"); }, TimeBase::Real);
        Start(NoteAfterWait());
        Delay(kSeconds).OnCompleted([this] { ended.emplace_back("delay"); });
    }

    Routine NoteAfterWait() {
        co_await WaitRealSeconds(kSeconds);
        ended.emplace_back("routine");
    }

    std::vector<std::string> ended;
};

class Waiting : public test::EngineTest {
protected:
    Ref<Runner> runner = Scene::Create("Thing").Add<Runner>();
};

TEST_F(Waiting, ARoutineRunsAtOnceSurvivesDisablingAndEndsWithDeactivation) {
    const RoutineHandle handle = runner->Start(runner->Count(0.5));
    EXPECT_EQ(runner->count, 1);

    runner->SetEnabled(false);
    // At 60 frames a second, 29 frames fall one short of the half second and the thirtieth reaches
    // it.
    Step(29);
    EXPECT_EQ(runner->count, 1);
    Step();
    EXPECT_EQ(runner->count, 2);

    // Unlike disabling the component, deactivating its object ends the routine for good;
    // activating it again does not revive it.
    runner->Owner().SetActive(false);
    runner->Owner().SetActive(true);
    Pass(1);
    EXPECT_EQ(runner->count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Waiting, ARoutineThatEndsItselfGoesOnOnlyToItsNextWait) {
    RoutineHandle handle;
    for (const Action& endItself :
         {Action([&] { handle.Stop(); }), Action([&] { runner->Owner().SetActive(false); })}) {
        runner->count = 0;
        handle = runner->Start(runner->DoThenCount(endItself));
        Step(5);
        // One count comes from the line after the action. A second would mean that the routine
        // went on past its next wait.
        EXPECT_EQ(runner->count, 1);
    }
}

TEST_F(Waiting, AnErrorReachesTheAwaitingRoutineAndThenTheLog) {
    runner->Start(runner->CatchFromInner());
    Step();
    EXPECT_EQ(runner->count, -1);
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("outer (in Thing:Runner)"));
}

TEST_F(Waiting, TimedCallsOutliveDeactivationAndEndWithTheirTarget) {
    int calls = 0;
    runner->CallEvery(0, 0.5, [&] { ++calls; });
    runner->Owner().SetActive(false);
    Pass(1);
    // The calls fall at 0, 0.5 and 1 second.
    EXPECT_EQ(calls, 3);

    runner->Owner().Destroy();
    Pass(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(Waiting, GameTimeSkipsTheBackgroundAndTakesNoLongSteps) {
    App().SetPaused(true);
    Clock().Advance(100);
    App().SetPaused(false);
    Step();
    // The 100 seconds in the background count in real time, while game time moves by the one frame
    // alone.
    EXPECT_NEAR(Time::Now(), kFrameSeconds, 1e-6);
    EXPECT_GT(Time::Now(TimeBase::Real), 100);

    Clock().Advance(5);
    Step();
    // A frame of 5 seconds is cut to a third of a second in game time.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3.0f);
}

TEST_F(Waiting, RealTimeWaitsSetOnTheReturnFromTheBackgroundLastTheirWholeLength) {
    const Ref<Resumer> resumer = Scene::Create("Resumer").Add<Resumer>();
    Step();
    App().SetPaused(true);
    Clock().Advance(100);
    App().SetPaused(false);

    // Waits measured from before the pause would already have ended after its 100 seconds.
    // Measured from the return, 29 frames are still short of the half second and 31 are past it.
    Step(29);
    EXPECT_THAT(resumer->ended, ::testing::IsEmpty());
    Step(2);
    EXPECT_THAT(resumer->ended, ::testing::UnorderedElementsAre("call", "routine", "delay"));
}

// The token covers the delay, not the wait for the input.
Task<int> DoubleLater(Task<int> input, CancellationToken token) {
    const int value = co_await input;
    EXPECT_TRUE(MainLoop::IsMainThread());
    co_await Delay(1, token);
    co_return value * 2;
}

TEST_F(Waiting, TasksResumeOnTheMainLoopFromOtherThreadsAndCanBeCanceled) {
    const TaskSource<int> source;
    CancellationSource cancellation;
    // This task gets an empty token, so the stop below reaches the other one alone.
    const Task<int> finished = DoubleLater(source.GetTask(), {});
    const Task<int> canceled = DoubleLater(source.GetTask(), cancellation.get_token());

    std::thread([&] { source.TrySetResult(21); }).join();
    Pass(0.5);
    cancellation.request_stop();
    // No frame passes between the stop and this check: cancellation takes effect at once.
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_FALSE(finished.IsCompleted());

    // Together with the 0.5 seconds before, this passes the delay of 1 second, and 21 is doubled
    // to 42.
    Pass(0.6);
    EXPECT_EQ(finished.Result(), 42);
}

}  // namespace
}  // namespace engine
