/*
 * Checks rotations, rounding and colour conversion, with the edge cases where the usual formulas
 * break down.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

TEST(Rotation, EulerAnglesApplyZThenXThenYAndComeBack) {
    EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * kForward, kRight));
    // Z takes right to up, X takes up to forward and Y takes forward to right; another order would
    // end elsewhere.
    EXPECT_TRUE(Approximately(FromEuler({90, 90, 90}) * kRight, kRight));
    // At an X of 90 or 270 the Y and Z turns share one axis, so the angles come back with Z as 0.
    for (const Vector3 angles : {Vector3(10, 200, 30), {330, 0, 270}, {90, 40, 0}, {270, 40, 0}}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.1f) << angles.x;
    }
}

TEST(Rotation, LookingAlongAnyDirectionGivesARotation) {
    // Straight up and down are parallel to the usual up vector, which then cannot fix the roll.
    for (const Vector3 direction : {kRight, kUp, -kUp, -kForward, glm::normalize(Vector3(1, 2, 3))}) {
        EXPECT_TRUE(Approximately(LookRotation(direction) * kForward, direction));
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndNothingOverflows) {
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
}

TEST(Color, SurvivesTheTripThroughHsv) {
    // Blue lies at 240 of 360 degrees, hence 2/3.
    EXPECT_NEAR((Color{0, 0, 1}).ToHsv().x, 2.0f / 3.0f, 1e-6);
    // The last colour is a grey, which has no hue of its own.
    for (const Color color : {Color{0.9f, 0.2f, 0.4f}, {0.1f, 0.8f, 0.3f}, {0.3f, 0.2f, 0.7f}, {0.5f, 0.5f, 0.5f}}) {
        EXPECT_TRUE(Approximately(Color::FromHsv(color.ToHsv()).ToVector(), color.ToVector()));
    }
}

}  // namespace
}  // namespace engine
