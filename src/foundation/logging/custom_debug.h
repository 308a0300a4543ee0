/*
 * Offers typed logging calls that differ only in level and in taking either one message or a
 * format with arguments. They all pack their arguments and end in the one private Write, which
 * decides whether anything is logged.
 */
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace foundation {

/// The SDK's logger. It writes to the engine log in development builds; in any other it does not even format.
class CustomDebug {
public:
    static constexpr std::string_view DEFINE_DEBUG = "DEBUG_TARGET";

    // The callers' arguments are evaluated before Write asks this, so a message that is costly to
    // build is worth guarding with it.
    static bool Enable();

    static void Log(const auto& message, const engine::Object* context = nullptr) {
        // The message is an argument, not the format, so braces inside it are printed as they are.
        Write(engine::LogLevel::Info, context, "{}", fmt::make_format_args(message));
    }
    static void LogWarning(const auto& message, const engine::Object* context = nullptr) {
        Write(engine::LogLevel::Warning, context, "{}", fmt::make_format_args(message));
    }
    static void LogError(const auto& message, const engine::Object* context = nullptr) {
        Write(engine::LogLevel::Error, context, "{}", fmt::make_format_args(message));
    }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        // The packed arguments only refer to args, which live until Write returns; the pack must
        // not be kept longer.
        Write(engine::LogLevel::Info, nullptr, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::LogLevel::Warning, nullptr, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::LogLevel::Error, nullptr, format, fmt::make_format_args(args...));
    }

private:
    static void Write(engine::LogLevel level, const engine::Object* context, fmt::string_view format,
                      fmt::format_args args);
};

}  // namespace foundation
