/*
 * Turns a caught exception into a log line, except for an `AssetError`, which waits in a static
 * slot until `RethrowFatalError` raises it.
 */
#include "engine/core/guard.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::exception_ptr& FatalError() {
    static std::exception_ptr error;
    return error;
}

}  // namespace

void ReportException(const std::exception_ptr& exception, const Object* context) {
    std::string line;
    try {
        std::rethrow_exception(exception);
    } catch (const AssetError&) {
        // The first one wins; a later one is dropped without a log line while the slot is full.
        if (!FatalError()) {
            FatalError() = exception;
        }
        return;
    } catch (const std::exception& error) {
        line = error.what();
    } catch (...) {
        line = "Unknown exception";
    }
    if (const std::string path = context != nullptr ? context->Path() : ""; !path.empty()) {
        line += " (in " + path + ")";
    }
    Log::Write(LogLevel::Exception, line);
}

void RethrowFatalError() {
    if (FatalError()) {
        // Empties the slot before throwing, so that the same error is not raised twice.
        std::rethrow_exception(std::exchange(FatalError(), nullptr));
    }
}

}  // namespace engine
