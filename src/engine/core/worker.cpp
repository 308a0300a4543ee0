/*
 * Runs queued jobs in order on one thread until a stop is requested and the queue is empty.
 */
#include "engine/core/worker.h"

namespace engine {

Worker::Worker() : _thread([this](const std::stop_token& stop) { Serve(stop); }) {}

Worker::~Worker() {
    _thread.request_stop();
    _thread.join();
}

void Worker::Serve(const std::stop_token& stop) {
    while (true) {
        std::packaged_task<void()> job;
        {
            std::unique_lock lock(_mutex);
            // The wait gives false only when a stop is requested with no job left.
            if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) {
                return;
            }
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Run without the lock, so others can queue jobs meanwhile.
        job();
    }
}

}  // namespace engine
