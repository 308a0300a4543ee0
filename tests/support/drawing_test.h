#pragma once

#include "engine/render/gpu/offscreen_context.h"
#include "support/engine_test.h"

namespace test {

/// The fixture of a test that looks at pixels, on a small square screen.
class DrawingTest : public EngineTest {
protected:
    static constexpr engine::PixelSize kScreen{100, 100};

    DrawingTest() : EngineTest([](engine::ApplicationOptions& options) { options.screenSize = kScreen; }) {}

    std::optional<engine::OffscreenContext> _context{std::in_place, kScreen};
};

/// Matches a `Color` but for rounding and the shaders' short cuts.
MATCHER_P(LooksLike, expected, "") {
    *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
    return glm::all(glm::lessThan(glm::abs((arg - expected).ToVector()), engine::Vector4(0.03f)));
}

}  // namespace test
