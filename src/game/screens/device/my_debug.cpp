/*
 * Writes the line as it is, or with the seconds since the scene load in front.
 */
#include "game/screens/device/my_debug.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"

namespace game {

void MyDebug::LogGray(std::string_view logString, bool showTime) {
    if (showTime) {
        Log(fmt::format("{} {}", engine::Scene::SecondsSinceLoad(), logString));
    } else {
        Log(logString);
    }
}

}  // namespace game
