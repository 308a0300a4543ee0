/*
 * Keeps no fade state of its own: each step reads the colour back from the material.
 */
#include "game/gameplay/tools/color_pulse.h"

#include "engine/render/material.h"

namespace game {

engine::Routine PulseColor(std::shared_ptr<engine::Material> material, engine::Color first, engine::Color second) {
    using engine::Time;
    constexpr double kHalfPeriod = 1.2;
    constexpr float kLerpSpeed = 6.0f;

    for (;; std::swap(first, second)) {
        material->SetColor(first);
        const double end = Time::StartOfWait(engine::TimeBase::Real) + kHalfPeriod;
        while (!Time::HasReached(end, engine::TimeBase::Real)) {
            co_await engine::NextFrame();
            // The fade slows as it nears its goal: at 60 frames a second each step takes a tenth
            // of what remains.
            material->SetColor(engine::Lerp(material->GetColor(), second, kLerpSpeed * Time::Delta()));
        }
    }
}

}  // namespace game
