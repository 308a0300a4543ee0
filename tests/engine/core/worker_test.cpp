/*
 * Checks that a worker runs its jobs in order on one thread of its own, hands results and errors
 * back through futures, and finishes its jobs before it is destroyed.
 */
#include "engine/core/worker.h"

#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Worker, RunsItsJobsInTurnOnAThreadOfItsOwnAndHandsBackWhatTheyReturnOrThrow) {
    Worker worker;
    std::vector<int> order;
    std::vector<std::future<std::thread::id>> threads;
    for (int job = 0; job < 20; ++job) {
        threads.push_back(worker.Run([&order, job] {
            // No lock is needed: the jobs run one after another, and the test reads the list after
            // waiting for all their futures.
            order.push_back(job);
            return std::this_thread::get_id();
        }));
    }
    std::future<int> failing = worker.Run([]() -> int { throw std::runtime_error("no number"); });

    EXPECT_THROW(failing.get(), std::runtime_error);
    std::vector<std::thread::id> ids;
    for (auto& thread : threads) {
        ids.push_back(thread.get());
    }
    EXPECT_NE(ids.front(), std::this_thread::get_id());
    EXPECT_THAT(ids, testing::Each(ids.front()));
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

TEST(Worker, RunsWhatItWasHandedBeforeItEnds) {
    int done = 0;
    {
        Worker worker;
        for (int job = 0; job < 50; ++job) {
            // Nobody keeps these futures, so the jobs still waiting at the closing brace depend on
            // the worker's destructor.
            worker.Run([&done] { ++done; });
        }
    }
    EXPECT_EQ(done, 50);
}

}  // namespace
}  // namespace engine
