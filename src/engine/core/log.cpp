/*
 * Hands log lines to the host's sink, or writes them to standard error while none is set. The sink
 * is a function-local static, so it exists by the time of the first line, even during static
 * initialization.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include <fmt/format.h>

namespace engine {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    // Must follow the order of `LogLevel`, whose value is the index.
    constexpr std::array<std::string_view, 4> kNames{"info", "warning", "error", "exception"};
    return kNames.at(static_cast<std::size_t>(level));
}

void Log::Write(LogLevel level, std::string_view line) {
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
    } else {
        // Not fmt::print, which throws when standard error is closed.
        std::fputs(fmt::format("{}: {}\n", LogLevelName(level), line).c_str(), stderr);
    }
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace engine
