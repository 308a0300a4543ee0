#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <stop_token>
#include <thread>
#include <type_traits>

namespace engine {

/// One thread that runs the jobs handed to it one after another, for work that nothing waits for soon, and that costs
/// less than a thread of its own would take to start. A job keeps what it holds until the worker destroys it, so one
/// that holds much should move it out as it runs. The worker runs what it was handed before it ends.
class Worker {
public:
    Worker();
    Worker(const Worker&) = delete;
    ~Worker();

    /// The future gives what `job` returns, or what it throws.
    template <class Job>
    std::future<std::invoke_result_t<Job&>> Run(Job job) {
        std::packaged_task<std::invoke_result_t<Job&>()> task(std::move(job));
        auto result = task.get_future();
        {
            const std::scoped_lock lock(_mutex);
            _jobs.emplace_back([task = std::move(task)]() mutable { task(); });
        }
        _wake.notify_one();
        return result;
    }

private:
    void Serve(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::packaged_task<void()>> _jobs;
    std::jthread _thread;
};

}  // namespace engine
