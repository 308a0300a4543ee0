#include "engine/render/gpu/crowding.h"

#include <gmock/gmock.h>
#include <time.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A machine of four processors whose other processes, and this one, keep the shares given busy between looks.
class Machine {
public:
    /// Busy time passes as the shares given to `Pass` say.
    Crowding::Reader Reader() {
        return [this]() -> std::optional<ProcessorTimes> {
            ++looks;
            return times;
        };
    }

    void Pass(std::chrono::duration<double> time, double othersShare, double ownShare = 0.0) {
        times.machineBusy += (othersShare + ownShare) * 4 * time;
        times.ownBusy += ownShare * 4 * time;
        now += std::chrono::duration_cast<Clock::duration>(time);
    }

    ProcessorTimes times{.processors = 4};
    Clock::time_point now;
    int looks = 0;
};

TEST(Crowding, TheMachineIsCrowdedOnceOthersHoldMostOfItsProcessorsAndClearOnceTheyGiveSomeBack) {
    Machine machine;
    Crowding crowding(machine.Reader());
    EXPECT_FALSE(crowding.IsCrowded(machine.now));
    struct Case {
        double othersShare;
        bool isCrowded;
    };
    // Between the two bounds it stays as it was, so that a load near one does not switch it to and fro.
    for (const auto [othersShare, isCrowded] :
         {Case{0.5, false}, Case{0.58, false}, Case{0.65, true}, Case{0.58, true}, Case{0.8, true}, Case{0.5, false}}) {
        machine.Pass(1s, othersShare);
        EXPECT_EQ(crowding.IsCrowded(machine.now), isCrowded) << othersShare;
    }
}

TEST(Crowding, OnlyWhatOtherProcessesKeepBusyCounts) {
    Machine machine;
    Crowding crowding(machine.Reader());
    crowding.IsCrowded(machine.now);
    // This process's own filling threads on every processor.
    machine.Pass(1s, 0.1, 0.9);
    EXPECT_FALSE(crowding.IsCrowded(machine.now));
}

TEST(Crowding, LooksAtMostTwiceASecondAndAnswersAsThenInBetween) {
    Machine machine;
    Crowding crowding(machine.Reader());
    crowding.IsCrowded(machine.now);
    machine.Pass(600ms, 0.9);
    EXPECT_TRUE(crowding.IsCrowded(machine.now));
    machine.Pass(300ms, 0.0);
    EXPECT_TRUE(crowding.IsCrowded(machine.now));
    EXPECT_EQ(machine.looks, 2);
    // The load is taken over all the time since the last look.
    machine.Pass(300ms, 0.0);
    EXPECT_FALSE(crowding.IsCrowded(machine.now));
    EXPECT_EQ(machine.looks, 3);
}

TEST(Crowding, AMachineThatDoesNotTellIsNeverCrowded) {
    int looks = 0;
    Crowding crowding([&]() -> std::optional<ProcessorTimes> {
        ++looks;
        return std::nullopt;
    });
    Clock::time_point now;
    for (int look = 0; look < 4; ++look, now += 400ms) {
        EXPECT_FALSE(crowding.IsCrowded(now));
    }
    EXPECT_EQ(looks, 2);
}

/// This thread's time on a processor.
std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TEST(Crowding, ThisProcesssWorkCountsAsItsOwnAndAsTheMachines) {
    const std::optional<ProcessorTimes> before = ReadProcessorTimes();
    ASSERT_TRUE(before);
    EXPECT_GE(before->processors, 1);
    for (const auto end = ThreadTime() + 100ms; ThreadTime() < end;) {
    }
    const std::optional<ProcessorTimes> after = ReadProcessorTimes();
    ASSERT_TRUE(after);
    EXPECT_GE(after->ownBusy - before->ownBusy, 100ms);
    // The machine counts in ticks of a hundredth of a second or so.
    EXPECT_GE(after->machineBusy - before->machineBusy, 60ms);
}

}  // namespace
}  // namespace engine
