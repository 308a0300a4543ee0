/*
 * Checks that a camera's conversions between world and screen undo each other in perspective,
 * orthographic and blended projections.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = test::EngineTest;

TEST_F(CameraTest, ScreenAndWorldPointsAgreeInEveryProjection) {
    auto& camera = Spawn(R"({"tag": "MainCamera", "position": [1, 2, -3], "rotation": [20, 30, 0],
                             "components": {"Camera": {}}})")
                       .Require<Camera>();
    ASSERT_EQ(Camera::Main(), &camera);
    const Matrix4 perspective = camera.ProjectionMatrix();
    camera.SetOrthographic(true);
    const Matrix4 orthographic = camera.ProjectionMatrix();
    // In the camera's own space, a little to the right, a little up and 4 ahead, hence the upper
    // right of the screen and the depth of 4 expected below.
    const Vector3 upperRight = camera.GetTransform().TransformPoint({0.2f, 0.3f, 4.0f});

    for (const float blend : {0.0f, 0.6f, 1.0f}) {
        SCOPED_TRACE(blend);
        camera.SetProjectionMatrix(Lerp(perspective, orthographic, blend));
        const Vector3 onScreen = camera.WorldToScreenPoint(upperRight);
        EXPECT_GT(onScreen.x, Screen::Width() / 2);
        EXPECT_GT(onScreen.y, Screen::Height() / 2);
        EXPECT_NEAR(onScreen.z, 4.0f, 1e-4f);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), upperRight), 1e-4f);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // The ray is followed for as long as its origin is from the point and must arrive there,
        // wherever the projection makes it begin.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, upperRight)), upperRight), 1e-3f);
    }

    camera.SetOrthographic(false);
    // A matrix set by hand is still in place, the last one orthographic, and has to be dropped
    // before the camera works out its own again.
    camera.ResetProjectionMatrix();
    EXPECT_EQ(camera.ProjectionMatrix(), perspective);
}

}  // namespace
}  // namespace engine
