/*
 * Writes the rate worked out from the latest frame's time ten times a second.
 */
#include "game/screens/ui/debug/fps_counter.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

namespace game {

void FPSCounter::Describe(engine::TypeBuilder<FPSCounter>& type) {
    type.Field("fpsCounter", &FPSCounter::fpsCounter).Required();
}

void FPSCounter::OnStart() {
    CallEvery(0.0, 0.1, [this] { PrintFPS(); });
}

void FPSCounter::PrintFPS() {
    // Skips a zero delta, which cannot be divided by; 0.02 seconds shows 50.
    if (const float seconds = engine::Time::Delta(); seconds > 0.0f) {
        fpsCounter->SetText(fmt::format("{:02.0f}", 1.0f / seconds));
    }
}

}  // namespace game
