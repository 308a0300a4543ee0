#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/service.h"

namespace engine {

/// The main thread's inbox: the one way for another thread, or a plug-in, to get code run there.
class MainLoop final : public Service<MainLoop> {
public:
    /// The calling thread becomes the main thread.
    MainLoop();
    ~MainLoop();

    /// Runs `call` at the start of the next frame. Safe from any thread; dropped when no loop is running.
    static void Post(Action call);
    static bool IsMainThread();

    void RunPostedCalls();

private:
    std::vector<Action> _running;
};

}  // namespace engine
