/*
 * Measures how much the process's resident memory grows while one large file is downloaded through
 * the queue from a server on the same machine. The engine is stepped until the queue is idle, and
 * memory is sampled after each step.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "sdk/web/http/downloading_queue.h"
#include "sdk/web/http/engine_http_client.h"
#include "support/headless_engine.h"
#include "support/loopback_server.h"
#include "support/resident_memory.h"

namespace sdk {
namespace {

/// The growth includes the start of libcurl, and the server, which runs in this process too.
void Download200Megabytes(benchmark::State& state) {
    constexpr std::size_t kChunkBytes = 100'000;
    test::HeadlessEngine engine;
    test::LoopbackServer server;
    // One chunk of 100,000 bytes sent 2000 times makes 200,000,000 bytes, without the whole file
    // being held in memory here.
    server.Answer("/pack", {.body = std::string(kChunkBytes, 'x'), .repeats = 2000});
    const test::TemporaryFolder folder;
    const auto queue = std::make_shared<DownloadingQueue>(std::make_shared<EngineHttpClient>(server.Url()));

    // Read once the chunk and the queue exist, so that what they already hold is not counted as
    // growth.
    const double before = test::ResidentMegabytes(getpid());
    double peak = before;
    for ([[maybe_unused]] auto iteration : state) {
        const auto request = std::make_shared<DownloadFileRequest>("/pack", folder.Path() / "pack");
        queue->Enqueue(request);
        while (queue->InProgress()) {
            engine.Step();
            peak = std::max(peak, test::ResidentMegabytes(getpid()));
        }
        // A whole file gives 200; less would show that the memory figure belongs to a shorter
        // download.
        state.counters["fileMb"] = std::filesystem::file_size(request->Task().Result().Path.value()) / 1e6;
    }
    state.counters["addedMb"] = peak - before;
}
BENCHMARK(Download200Megabytes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sdk
