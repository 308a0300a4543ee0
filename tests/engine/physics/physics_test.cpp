/*
 * Checks ray casts, sphere casts and trigger reports against small scenes. The casts start at the
 * origin and look along positive z unless a ray says otherwise, so an object's z is its distance
 * and its x and y decide whether it is hit.
 */
#include "engine/physics/physics.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Casting = test::EngineTest;

std::vector<std::string> Names(const std::vector<RayHit>& hits) {
    std::vector<std::string> names;
    for (const RayHit& hit : hits) {
        names.push_back(hit.collider->Owner().Name());
    }
    return names;
}

TEST_F(Casting, HitsComeNearestFirstAndOnlyFromActiveCollidersInReachAndInTheMask) {
    // The edit gives each child a sphere of radius 0.5, which its scale multiplies: Aside gets
    // radius 1 and Flat has no size.
    Spawn(R"({"children": [
        {"name": "Far", "position": [0, 0, 8]}, {"name": "Near", "position": [0, 0, 3], "layer": "Coin"},
        {"name": "Aside", "position": [0, 1.2, 5], "scale": 2}, {"name": "Behind", "position": [0, 0, -3]},
        {"name": "Off", "position": [0, 0, 1], "active": false}, {"name": "Flat", "position": [0, 0, 2], "scale": 0}],
        "edit": {"*": {"components": {"SphereCollider": {"radius": 0.5}}}}})");
    using ::testing::ElementsAre;

    // Aside is missed, since its centre is 1.2 off the ray and its radius is 1.
    EXPECT_THAT(Names(Physics::RayCastAll({}, Physics::kUnlimited, {})), ElementsAre("Near", "Far"));
    EXPECT_THAT(Names(Physics::RayCastAll({}, 10, LayerMask::Of({}))), ElementsAre("Far"));
    const std::vector<RayHit> swept = Physics::SphereCastAll({}, 0.3f, 6, {});
    // Widened by 0.3, the sweep reaches Aside, as 1 + 0.3 is more than 1.2. Far lies beyond the
    // reach of 6.
    ASSERT_THAT(Names(swept), ElementsAre("Near", "Aside"));
    // The hit point lies on Aside's surface, not on the path of the sweeping sphere's centre.
    EXPECT_NEAR(glm::distance(swept[1].point, Vector3(0, 1.2f, 5)), 1, 1e-4);
}

TEST_F(Casting, AMeshHitGivesTheTextureCoordinateOfTheShapeAsItIsMorphed) {
    // The morph moves the two right corners, 1 and 2, one unit further right, doubling the width.
    MeshData square{.parts = {{0, 4, 0, 6}}, .morphTargets = {{"Wide", {{1, {1, 0, 0}}, {2, {1, 0, 0}}}}}};
    const auto corner = [](float x, float y) { return Vertex{.position = {x, y, 0}, .uv = {x, y}}; };
    square.geometry.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    SceneObject& object = Spawn(R"({"position": [0, 0, 4], "scale": 2})");
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>(square), {std::make_shared<Material>()});
    object.Add<MeshCollider>();

    // In the square's own units this is (0.5, 0.5), on the edge that its two triangles share,
    // where a ray must not slip through.
    const std::optional<RayHit> onDiagonal = Physics::RayCast({{1, 1, 0}});
    ASSERT_TRUE(onDiagonal);
    EXPECT_FLOAT_EQ(onDiagonal->distance, 4);
    EXPECT_FALSE(Physics::RayCast({{3, 0.5f, 0}}));

    renderer.SetMorphWeight("Wide", 1);
    // The ray meets the shape at (1.5, 0.25) in its own units. That is outside a width of 1, but
    // at width 2 it gives 1.5 / 2 = 0.75 across.
    EXPECT_TRUE(Approximately(Physics::RayCast({{3, 0.5f, 0}}).value().textureCoordinate, Vector2(0.75f, 0.25f)));
}

TEST_F(Casting, ATriggerIsReportedOnceForEachEntry) {
    Spawn(R"({"components": {"SphereCollider": {"isTrigger": true}}})");
    SceneObject& visitor = Spawn(R"({"components": {"SphereCollider": {}}})");
    int entries = 0;
    visitor.Require<SphereCollider>().onTriggerEntered.Subscribe([&](SphereCollider&) { ++entries; });

    // The five places make two visits, parted by the second 3.0. Time passes after each move so
    // that each place is noticed.
    for (const float x : {3.0f, 0.9f, 0.0f, 3.0f, 0.5f}) {
        visitor.GetTransform().SetPosition({x, 0, 0});
        Pass(0.1);
    }
    EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace engine
