#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/main_loop.h"
#include "engine/core/task.h"

namespace sdk::TaskExtensions {

/// Real time. Ends as canceled as soon as the token is.
engine::Task<> Delay(int milliseconds, const engine::CancellationToken& cancellationToken);
/// Like `Delay`, but a cancellation only cuts it short.
engine::Task<> DelayWithoutException(int millisecondsTimeout, engine::CancellationToken cancellationToken);

/// Asks the device once a second.
engine::Task<> WaitForInternetReachableAsync(engine::CancellationToken cancellationToken);

/// The main loop. Any other thread has none, and gets an error.
engine::MainLoop& GetSynchronizationContext();

/// Calls `action`, unless it is empty, at the start of the next frame.
template <class... Args>
void PostToOnEngineThread(std::type_identity_t<std::function<void(Args...)>> action, Args... arguments) {
    if (action) {
        GetSynchronizationContext().Post(std::bind_front(std::move(action), std::move(arguments)...));
    }
}

}  // namespace sdk::TaskExtensions
