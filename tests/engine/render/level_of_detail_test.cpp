#include "engine/render/level_of_detail.h"

#include "engine/animation/animator.h"
#include "engine/render/background_model.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr const char* kBody = "models/client/body.glb";
constexpr const char* kLighterBody = "models/client/body_far.glb";
constexpr const char* kHead = "models/client/head.glb";
constexpr const char* kLighterHead = "models/client/head_far.glb";

/// The game's client seated before the room's camera, in her first outfit.
class LevelOfDetailTest : public test::DrawingTest {
protected:
    LevelOfDetailTest() {
        _client.Require<Animator>().SetTrigger("Sit");
        Pass(4.0);
    }

    /// From the model as the template loads it: the lighter ones are read on a worker.
    static std::shared_ptr<Mesh> MeshOf(const char* model, std::string_view path) {
        const bool isLighter = model == kLighterBody || model == kLighterHead;
        const Model& loaded = isLighter ? Assets::Load<BackgroundModel>(model)->Get() : *Assets::Load<Model>(model);
        for (const ModelNode& node : loaded.Nodes()) {
            if (node.path == path) {
                return node.mesh;
            }
        }
        ADD_FAILURE() << model << " has no " << path;
        return nullptr;
    }

    MeshRenderer& Part(std::string_view path) { return _client.Find(path)->Require<MeshRenderer>(); }
    MeshRenderer& FacePart(std::string_view name) {
        for (MeshRenderer* renderer : _client.GetAllBelow<MeshRenderer>()) {
            if (renderer->Owner().Name() == name && renderer->Owner().Parent()->Name() == "Face") {
                return *renderer;
            }
        }
        throw std::runtime_error("no such part of the face");
    }

    /// Whether these parts of the body and the face show the meshes of these models.
    bool Shows(const char* body, const char* head) {
        return Part("Body").GetMesh() == MeshOf(body, "Body") &&
               Part("Outfits/Sundress").GetMesh() == MeshOf(body, "Outfits/Sundress") &&
               Part("Hair/Waves").GetMesh() == MeshOf(body, "Hair/Waves") &&
               FacePart("Skin").GetMesh() == MeshOf(head, "Skin") && FacePart("Eyes").GetMesh() == MeshOf(head, "Eyes");
    }

    int Triangles() {
        Gpu::Current().TakeCounts();
        App().DrawFrame();
        return Gpu::Current().TakeCounts().triangles;
    }

    /// The triangles of the meshes that the client shows now, seen or not: what a close-up would submit without
    /// culling.
    int ShownTriangles() const {
        std::size_t indices = 0;
        for (const MeshRenderer* renderer : _client.GetAllBelow<MeshRenderer>()) {
            if (renderer->Owner().IsActiveInHierarchy() && renderer->IsEnabled()) {
                indices += renderer->GetMesh()->Indices().size();
            }
        }
        return static_cast<int>(indices / 3);
    }

    void CloseUp() {
        _camera.GetTransform().SetPosition({0, 1.45f, -1.1f});
        _camera.GetTransform().SetRotation(kNoRotation);
        _camera.SetOrthographic(true);
        _camera.SetOrthographicSize(0.47f);
    }

    SceneObject& _client = Spawn(R"({"template": "templates/client/client.json", "position": 0,
        "components": {"ClipPlayer": {"clip": null, "playOnActivation": false}},
        "edit": {"Outfits/Sundress": {"active": true}, "Hair/Waves": {"active": true},
                 "#Brows/Arched": {"active": true}, "#Pimples/Set0": {"active": true}}})");
    Camera& _camera = Spawn(R"({"position": [0, 1.6, -3.5], "rotation": [9.5, 0, 0],
        "components": {"Camera": {"fieldOfView": 54}}})")
                          .Require<Camera>();
};

TEST_F(LevelOfDetailTest, TheRoomDrawsALighterClientAndTheCloseUpTheWholeOne) {
    const int room = Triangles();
    EXPECT_TRUE(Shows(kLighterBody, kLighterHead));

    CloseUp();
    Triangles();
    EXPECT_TRUE(Shows(kBody, kHead));
    // Cloth keeps more of its triangles where it lies close over the skin, so that neither comes through the other.
    const int whole = ShownTriangles();
    EXPECT_LT(room * 5, whole * 3) << room << " triangles in the room, " << whole << " in the whole client";

    _camera.GetTransform().SetPosition({0, 3.4f, -4.7f});
    _camera.SetOrthographic(false);
    Triangles();
    EXPECT_TRUE(Shows(kLighterBody, kLighterHead)) << "in the upgrade view";
}

TEST_F(LevelOfDetailTest, DressingMaterialsAndExpressionsHoldOnBothLevels) {
    MeshRenderer& skin = FacePart("Skin");
    Material& face = *skin.OwnMaterial();
    skin.SetMorphWeight("Smile", 0.7f);
    Triangles();

    // Dressed anew while drawn light.
    _client.Find("Outfits/Sundress")->SetActive(false);
    _client.Find("Outfits/Sporty")->SetActive(true);
    const int room = Triangles();
    EXPECT_EQ(Part("Outfits/Sporty").GetMesh(), MeshOf(kLighterBody, "Outfits/Sporty"));
    EXPECT_EQ(skin.SharedMaterial().get(), &face);

    CloseUp();
    Triangles();
    EXPECT_GT(ShownTriangles() * 3, room * 5);
    EXPECT_EQ(Part("Outfits/Sporty").GetMesh(), MeshOf(kBody, "Outfits/Sporty"));
    EXPECT_EQ(skin.SharedMaterial().get(), &face);
    EXPECT_EQ(skin.MorphWeight(*skin.FindMorph("Smile")), 0.7f);
}

TEST_F(LevelOfDetailTest, ALevelHoldsWithinTheMarginAndOnlyCamerasThatSeeTheClientChangeIt) {
    // One that sees only the hints, right in front of the face, and one near her that looks away.
    auto& hints = Spawn(R"({"position": [0, 1.45, -1.1],
        "components": {"Camera": {"orthographic": true, "orthographicSize": 0.47, "cullingMask": ["Hint"], "depth": 1,
                                  "clear": "DepthOnly"}}})")
                      .Require<Camera>();
    auto& away = Spawn(R"({"position": [0, 1.45, -2.5], "rotation": [0, 180, 0],
        "components": {"Camera": {"orthographic": true, "orthographicSize": 0.47, "depth": 2, "clear": "DepthOnly"}}})")
                     .Require<Camera>();
    Triangles();
    EXPECT_TRUE(Shows(kLighterBody, kLighterHead));
    hints.SetEnabled(false);
    away.SetEnabled(false);

    // Walking up to her, the switch comes once, and a step back does not undo it.
    Transform& camera = _camera.GetTransform();
    float switchedAt = 0.0f;
    for (float z = -3.5f; z < -0.5f && switchedAt == 0.0f; z += 0.02f) {
        camera.SetPosition({0, 1.6f, z});
        Triangles();
        switchedAt = Shows(kBody, kHead) ? z : 0.0f;
    }
    ASSERT_NE(switchedAt, 0.0f);
    EXPECT_LT(switchedAt, -1.5f) << "the switch comes well before the close-up";
    camera.SetPosition({0, 1.6f, switchedAt - 0.1f});
    Triangles();
    EXPECT_TRUE(Shows(kBody, kHead));

    camera.SetPosition({0, 1.6f, -3.5f});
    Triangles();
    EXPECT_TRUE(Shows(kLighterBody, kLighterHead));
}

}  // namespace
}  // namespace engine
