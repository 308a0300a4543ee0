#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// "info", "warning", "error" or "exception".
std::string_view LogLevelName(LogLevel level);

/// The engine log. Lines go to standard error until the host sets a sink of its own.
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view line)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    /// An empty sink restores the default.
    static void SetSink(Sink sink);
};

}  // namespace engine
