#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace game {

/// The game's logger, which writes in every build. Lines begin with a bracketed tag of their class.
class MyDebug {
public:
    MyDebug() = delete;

    static void Log(std::string_view logString) { engine::Log::Info(logString); }
    static void LogGreen(std::string_view logString) { Log(logString); }
    static void LogBlue(std::string_view logString) { Log(logString); }
    static void LogRed(std::string_view logString) { Log(logString); }
    static void LogWhite(std::string_view logString) { Log(logString); }
    /// `showTime` puts the seconds since the scene was loaded in front.
    static void LogGray(std::string_view logString, bool showTime = false);
};

}  // namespace game
