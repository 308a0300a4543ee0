/*
 * Checks scene helpers that search, reset, animate, sort and draw objects, and one that places
 * lightmaps. The drawing tests put flat squares in the scene and read single pixels back, so
 * position, scale and draw order show up as colours.
 */
#include "engine/render/gpu/gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/quad.h"
#include "engine/render/texture.h"
#include "foundation/extensions/material_extension.h"
#include "foundation/extensions/scene_object_animation_extension.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/extensions/transform_extension.h"
#include "support/drawing_test.h"

namespace foundation {
namespace {

using namespace SceneObjectExtension;
using engine::Color;
using engine::Vector3;
using test::LooksLike;

constexpr Color kRed{1, 0, 0};

struct Label : engine::Component {};

struct SceneHelpers : test::DrawingTest {
    static engine::MeshRenderer& AddSquare(SceneObject& object, Color color) {
        engine::MeshData square{.parts = {{.vertexCount = 4, .indexCount = 6}}};
        square.geometry.AddQuad(MakeQuad(engine::Rect::Around({}, {2, 2}), engine::kWholeTexture, engine::kWhite));
        // Without a depth test, draw order alone decides which square is on top, and being
        // two-sided makes it visible from front and back.
        const auto material =
            engine::DataNode::Parse("test", R"({"shader": "unlit", "twoSided": true, "depthTest": false})")
                .As<std::shared_ptr<engine::Material>>();
        material->SetColor(color);
        auto& renderer = object.Add<engine::MeshRenderer>();
        renderer.SetMesh(std::make_shared<engine::Mesh>(std::move(square)), {material});
        return renderer;
    }
};

TEST_F(SceneHelpers, HierarchiesAreSearchedAndScaled) {
    WriteAsset("tree.json", R"({"name": "Root", "scale": 2, "children": [
        {"name": "Off", "active": false, "children": [{"name": "Leaf"}]}]})");
    SceneObject& root = *EngineClassesExtension::Instantiate<SceneObject>("tree.json");
    SceneObject& leaf = *root.Find("Off/Leaf");
    const Label& hidden = root.Child(0).Add<Label>();
    // Checked before the root gets a label of its own. The one found sits on an inactive child.
    EXPECT_EQ(EngineClassesExtension::GetRootComponent<Label>(engine::Scene::Name()), &hidden);
    const Label& top = root.Add<Label>();

    // The nearest ancestor counts here even though it is inactive, while the next search passes
    // over it to the root.
    EXPECT_EQ(FindComponentInParent<Label>(&leaf), &hidden);
    EXPECT_EQ(GetComponentOnlyInParent<Label>(leaf), &top);
    EXPECT_EQ(FindComponentInChildren<Label>(&leaf), nullptr);
    EXPECT_EQ(TransformExtension::FullTransformName(leaf.GetTransform()), "/Root/Off/Leaf");
    // The root's scale of 2 is undone: local scale 0.5 gives 1 in the world, and local depth 2
    // gives the requested 4.
    EngineClassesExtension::GlobalReset(leaf.GetTransform(), 4);
    EXPECT_EQ(leaf.GetTransform().LocalScale(), Vector3(0.5f));
    EXPECT_EQ(leaf.GetTransform().LocalPosition(), Vector3(0, 0, 2));
}

TEST_F(SceneHelpers, EffectsAreSpedUpStoppedAndRewound) {
    using namespace SceneObjectAnimationExtension;
    // The clip moves x from 1 to 5 in 4 seconds, one unit a second.
    SceneObject& effect = Spawn(R"({"components": {"ParticleSystem": {"material": {"shader": "unlit"}},
        "ClipPlayer": {"clip": {"tracks": [{"property": "position.x", "ease": "Linear", "keys": [[0, 1], [4, 5]]}]}}}})");
    SpeedFX(effect, 2);
    PlayFX(effect);
    EXPECT_TRUE(effect.Get<engine::ParticleSystem>()->IsPlaying());
    Pass(0.5);
    StopFX(effect, true);
    EXPECT_FALSE(effect.Get<engine::ParticleSystem>()->IsPlaying());
    Pass(0.5);
    // Half a second at double speed gave 1 + 0.5 * 2 = 2, and the time after the stop added
    // nothing.
    EXPECT_NEAR(effect.GetTransform().Position().x, 2, 1e-3f);
    ResetAnimationToStart(effect);
    Step(2);
    EXPECT_EQ(effect.GetTransform().Position().x, 1);
}

TEST_F(SceneHelpers, AHierarchyIsDrawnAtOnceWhereItIsAskedFor) {
    SceneObject& root = Spawn(R"({"position": [500, 0, 0], "children": [{"name": "Part", "position": [20, 0, 0]}]})");
    AddSquare(root.Child(0), kRed);
    engine::Gpu& gpu = engine::Gpu::Current();
    gpu.TargetScreen();
    gpu.Clear(engine::kBlack);
    Render(root, {50, 50, 0}, engine::kNoRotation, Vector3(5));
    // The root is drawn at 50 instead of its own 500, and the part stays 20 to its right, centred
    // at 70. Pixel 73 is covered only because the square is drawn 5 times larger. The root has no
    // mesh, so its own place stays black.
    EXPECT_THAT(gpu.ReadTarget().GetPixel(73, 53), LooksLike(kRed));
    EXPECT_THAT(gpu.ReadTarget().GetPixel(50, 50), LooksLike(engine::kBlack));
}

TEST_F(SceneHelpers, AHigherSortingLayerIsDrawnLater) {
    Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {"orthographic": true}}})");
    const auto& red = AddSquare(engine::Scene::Create("Red"), kRed);
    AddSquare(engine::Scene::Create("White"), engine::kWhite);
    // Both squares share a place, and the one created later covers the other.
    EXPECT_THAT(App().TakePicture().GetPixel(50, 50), LooksLike(engine::kWhite));
    SetSortingLayerRecursively(red.Owner(), 1);
    EXPECT_THAT(App().TakePicture().GetPixel(50, 50), LooksLike(kRed));
}

TEST_F(SceneHelpers, ALightmapGoesIntoTheSlotThatTheMaterialHas) {
    engine::Material material;
    MaterialExtension::SetLightmapTexture(material, engine::Texture::White());
    EXPECT_EQ(MaterialExtension::GetLightmapTexture(material), nullptr);
    // Until now the material had no slot, so the texture was dropped. Setting even an empty one
    // creates the slot, which the next call fills.
    material.SetTexture("_AO", nullptr);
    MaterialExtension::SetLightmapTexture(material, engine::Texture::White());
    EXPECT_EQ(material.GetTexture("_AO"), engine::Texture::White());
}

}  // namespace
}  // namespace foundation
