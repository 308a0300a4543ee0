#pragma once

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/task.h"
#include "engine/platform/network.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace test {

/// Adds a loopback server, and the ways to wait for it, to `Fixture`.
template <class Fixture = EngineTest>
class WebTest : public Fixture {
protected:
    using Fixture::Fixture;

    /// Runs frames until the task has ended; gives its result or throws its error.
    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(this->StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    /// Runs frames without moving the virtual clock, so that no time-out runs out on a busy machine.
    void PollUntil(const std::function<bool()>& isDone) {
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            this->App().RunFrame();
        }
        EXPECT_TRUE(isDone());
    }

    void AwaitAnswers() {
        PollUntil([] { return !engine::Network::IsRequestInFlight(); });
    }

    /// Lets that much time pass, with every answer arriving in no time at all.
    void PassAnswering(double seconds) {
        for (auto frames = std::lround(seconds / Fixture::kFrameSeconds); frames > 0; --frames) {
            AwaitAnswers();
            this->Step();
        }
        AwaitAnswers();
    }

    LoopbackServer server;
};

}  // namespace test
