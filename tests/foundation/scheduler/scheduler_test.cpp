/*
 * Drives the scheduler by hand: Step runs frames, Pass lets time go by, and Clock().Advance moves
 * the clock without running a frame. Tasks belong to a target and run inside those frames, and the
 * tests count the calls. They cover delays, repetition, pausing, removal, time scale, dead
 * targets, failing callbacks and calls from other threads.
 */
#include "foundation/scheduler/scheduler.h"

#include <thread>

#include "support/engine_test.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Scheduling : test::EngineTest {
    void Count() { ++calls; }

    Scheduler& scheduler = *Scheduler::Instance();
    // Names an object and a method, so the same task can be found again later to be replaced,
    // resumed or removed.
    const Scheduler::Callback count{this, &Scheduling::Count};
    int calls = 0;
};

TEST_F(Scheduling, OneShotFromACallbackRunsOnceInTheNextFrame) {
    // The inner task has no delay but is created during a frame, so it waits for the next one.
    // Otherwise a callback that schedules itself could keep a frame from ending.
    scheduler.CallMethodWithDelay(this, [this] { scheduler.CallMethodWithDelay(this, count, 0); }, 0);
    Step();
    EXPECT_EQ(calls, 0);
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, RepeatingTaskCatchesUpOneCallAFrame) {
    scheduler.ScheduleMethod(this, count, 1.0f, true);
    // Three intervals of one second fit into 3.5, and they are made up for one per frame. The
    // remaining half second is not enough for a fourth call.
    Clock().Advance(3.5);
    for (const int expected : {1, 2, 3, 3}) {
        Step();
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(Scheduling, OnlyUnscaledTasksGoOnWhileTimeStands) {
    engine::Time::SetScale(0);
    scheduler.CallMethodWithDelay(this, [] { FAIL(); }, 0.1f);
    scheduler.CallMethodWithDelay(this, count, 0.1f, true);
    Pass(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, SchedulingAgainStartsOverAndDoesNotUndoARemoval) {
    scheduler.ScheduleMethod(this, count, 1.0f);
    Pass(0.9);
    // Replaces the task and its elapsed time: 0.6 seconds allow one call at an interval of 0.5.
    // Had the 0.9 been kept, there would be more.
    scheduler.ScheduleMethod(this, count, 0.5f);
    Pass(0.6);
    EXPECT_EQ(calls, 1);

    scheduler.UnscheduleMethod(this, count);
    // Within the same frame the removal wins, so two further seconds bring no call.
    scheduler.ScheduleMethod(this, count);
    Pass(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, PausedTaskKeepsItsTime) {
    const auto task = scheduler.CallMethodWithDelay(this, count, 1.0f);
    Pass(0.25);
    scheduler.PauseAllMethodForTarget(this);
    Pass(2);
    EXPECT_NEAR(task->GetRemainingTime(), 0.75f, 1e-4f);
    scheduler.UnpauseMethod(this, count);
    Pass(0.8);
    EXPECT_EQ(calls, 1);
}

TEST_F(Scheduling, RealTimeTasksSetOrResumedOnTheReturnFromTheBackgroundWaitTheirWholeDelay) {
    int resumedCalls = 0;
    scheduler.CallMethodWithDelay(this, [&] { ++resumedCalls; }, 1.0f, true);
    Pass(0.25);
    scheduler.PauseAllMethodForTarget(this);
    App().SetPaused(true);
    Clock().Advance(100);
    App().SetPaused(false);
    // No frame has run since the return, so the 100 seconds in the background must not count
    // towards this delay.
    scheduler.CallMethodWithDelay(this, count, 0.5f, true);
    scheduler.UnpauseAllMethodForTarget(this);

    Pass(0.45);
    EXPECT_EQ(calls, 0);
    Pass(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(resumedCalls, 0);
    // The resumed task has now waited 0.25 + 0.45 + 0.1 + 0.25 = 1.05 seconds, just past its delay
    // of 1.
    Pass(0.25);
    EXPECT_EQ(resumedCalls, 1);
}

TEST_F(Scheduling, TaskOfADestroyedOrNullTargetNeverFires) {
    engine::SceneObject& target = engine::Scene::Create("Target");
    // A weak pointer, so that the test does not keep the task alive and can see the scheduler let
    // go of it.
    const std::weak_ptr task = scheduler.CallMethodWithDelay(&target, count, 0.5f);
    scheduler.CallMethodWithDelay(nullptr, count, 0);
    target.Destroy();
    Pass(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(task.expired());
}

TEST_F(Scheduling, AFailingCallbackIsReportedAndStopsNeitherItselfNorOthers) {
    int failures = 0;
    scheduler.CallMethodWithDelay(this, [&] { ++failures, throw engine::Error("no luck"); }, 0.1f);
    scheduler.ScheduleMethod(this, count, 0.1f);
    Pass(1);
    EXPECT_EQ(failures, 1);
    // Ten calls fit into the second; nine are accepted, as rounding may push the last one past its
    // end.
    EXPECT_GE(calls, 9);
    EXPECT_THAT(TakeLog(engine::LogLevel::Exception), ElementsAre(HasSubstr("no luck")));
}

TEST_F(Scheduling, CallsFromOtherThreadsAllReachTheMainLoop) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([this] {
            for (int call = 0; call < 200; ++call) {
                scheduler.CallMethodWithDelay(this, count, 0);
            }
        });
    }
    Step(50);
    // Destroying a jthread joins it, so no call can arrive after this. The two further steps run
    // what is still waiting. All 4 × 200 calls count, since equal one-shot tasks are not merged.
    threads.clear();
    Step(2);
    EXPECT_EQ(calls, 800);
}

}  // namespace
}  // namespace foundation
