/*
 * Drops messages outside development builds, and otherwise formats them and passes them to the
 * engine log, adding the context object's path if there is one.
 */
#include "foundation/logging/custom_debug.h"

#include "engine/application/application.h"

namespace foundation {

bool CustomDebug::Enable() {
    // The build is queried only once an application exists.
    return engine::Application::Exists() && engine::Application::IsDevelopmentBuild();
}

void CustomDebug::Write(engine::LogLevel level, const engine::Object* context, fmt::string_view format,
                        fmt::format_args args) {
    if (Enable()) {
        const std::string line = fmt::vformat(format, args);
        engine::Log::Write(level, context != nullptr ? fmt::format("{} (in {})", line, context->Path()) : line);
    }
}

}  // namespace foundation
