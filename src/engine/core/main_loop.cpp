#include "engine/core/main_loop.h"

#include <mutex>

#include "engine/core/guard.h"

namespace engine {
namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<Action> calls;
    bool isOpen = false;
};

/// Never destroyed: a worker stuck in a host lookup may still post while the process exits.
Inbox& TheInbox() {
    [[clang::no_destroy]] static Inbox inbox;
    return inbox;
}

thread_local bool isMainThread = false;

}  // namespace

MainLoop::MainLoop() {
    const std::scoped_lock lock(TheInbox().mutex);
    TheInbox().isOpen = true;
    isMainThread = true;
}

MainLoop::~MainLoop() {
    // The calls die with `_running`, outside the lock, since their destructors may post.
    const std::scoped_lock lock(TheInbox().mutex);
    TheInbox().isOpen = false;
    _running.swap(TheInbox().calls);
    isMainThread = false;
}

void MainLoop::Post(Action call) {
    const std::scoped_lock lock(TheInbox().mutex);
    if (TheInbox().isOpen) {
        TheInbox().calls.push_back(std::move(call));
    }
}

bool MainLoop::IsMainThread() {
    return isMainThread;
}

void MainLoop::RunPostedCalls() {
    {
        const std::scoped_lock lock(TheInbox().mutex);
        _running.swap(TheInbox().calls);
    }
    for (const Action& call : _running) {
        Guarded(nullptr, call);
    }
    _running.clear();
}

}  // namespace engine
