#include "sdk/web/http/task_extensions.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace sdk::TaskExtensions {
namespace {

constexpr int kReachabilityCheckMilliseconds = 1000;

}  // namespace

engine::Task<> Delay(int milliseconds, const engine::CancellationToken& cancellationToken) {
    return engine::Delay(milliseconds / 1000.0, cancellationToken);
}

engine::Task<> DelayWithoutException(int millisecondsTimeout, engine::CancellationToken cancellationToken) {
    try {
        co_await Delay(millisecondsTimeout, cancellationToken);
    } catch (const engine::Error&) {
        co_return;
    }
}

engine::Task<> WaitForInternetReachableAsync(engine::CancellationToken cancellationToken) {
    while (!engine::Device::IsOnline()) {
        co_await Delay(kReachabilityCheckMilliseconds, cancellationToken);
    }
}

engine::MainLoop& GetSynchronizationContext() {
    if (!engine::MainLoop::IsMainThread()) {
        constexpr const char* kMessage = "Current SynchronizationContext is null.";
        engine::Log::Error(kMessage);
        throw engine::InvalidOperationError(kMessage);
    }
    return engine::MainLoop::Current();
}

}  // namespace sdk::TaskExtensions
