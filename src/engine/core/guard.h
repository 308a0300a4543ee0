#pragma once

#include <exception>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// Logs an exception with the path of `context`, which may be null. An `AssetError` is kept for
/// `RethrowFatalError` instead.
void ReportException(const std::exception_ptr& exception, const Object* context);

/// Raises the first `AssetError` that was reported since the last call, if any.
void RethrowFatalError();

/// Runs game code on the engine's behalf: what it throws is reported, and the frame goes on.
template <class Action>
void Guarded(const Object* context, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportException(std::current_exception(), context);
    }
}

}  // namespace engine
