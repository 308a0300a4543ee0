#include <thread>

#include "benchmarks/allocation_count.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr const char* kRoomCamera = R"({"position": [0, 1.6, -3.5], "rotation": [9.5, 0, 0],
    "components": {"Camera": {"fieldOfView": 54}}})";
constexpr const char* kCloseUpCamera = R"({"position": [0, 1.45, -3],
    "components": {"Camera": {"orthographic": true, "orthographicSize": 0.48}}})";
constexpr const char* kSeatedClient = R"({"name": "Client", "template": "templates/client/client.json",
    "position": 0, "components": {"ClipPlayer": {"clip": null, "playOnActivation": false}},
    "edit": {"Outfits/Sundress": {"active": true}, "Hair/Waves": {"active": true},
             "#Brows/Arched": {"active": true}, "#Pimples/Set0": {"active": true}}})";

/// The client seated as in the salon, at the game's shape of screen.
class ClientDrawing : public test::EngineTest {
protected:
    static constexpr PixelSize kScreen{54, 96};

    ClientDrawing() : EngineTest([](ApplicationOptions& options) { options.screenSize = kScreen; }) {
        Spawn(kSeatedClient);
        auto& body = Scene::FindObject("Client")->Require<Animator>();
        body.SetTrigger("Sit");
        body.SetInteger("Idle", 1);
        Pass(4.0);
    }

    DrawCounts DrawnFrame() {
        Gpu::Current().TakeCounts();
        const std::size_t before = test::AllocationCount();
        App().DrawFrame();
        allocations = test::AllocationCount() - before;
        return Gpu::Current().TakeCounts();
    }

    std::optional<OffscreenContext> _context{std::in_place, kScreen};
    std::size_t allocations = 0;
};

TEST_F(ClientDrawing, AClientWhoOnlyBreathesAndBlinksHandsTheDeviceNoVerticesAndAllocatesNothing) {
    Spawn(kRoomCamera);
    // The first frames compile the shaders and upload the meshes.
    DrawnFrame();
    DrawnFrame();
    auto& face = Scene::FindObject("Face")->Require<Animator>();
    face.SetTrigger("BlinkLeftEye");
    face.SetTrigger("BlinkRightEye");
    const MeshRenderer& skin = Scene::FindObject("Skin")->Require<MeshRenderer>();
    const std::size_t blink = *skin.FindMorph("BlinkLeft");
    const Transform& head = Scene::FindObject("Head")->GetTransform();

    std::set<float> lids;
    std::set<float> headHeights;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        lids.insert(skin.MorphWeight(blink));
        headHeights.insert(head.Position().y);
        const DrawCounts counts = DrawnFrame();
        // All but the quad that brings the picture to the screen.
        EXPECT_EQ(counts.uploadedBytes, 4 * sizeof(Vertex) + 6 * sizeof(std::uint32_t)) << "frame " << frame;
        EXPECT_EQ(allocations, 0u) << "frame " << frame;
        // All of her, from the lighter meshes that the room's view shows.
        EXPECT_GT(counts.triangles, 10'000);
    }
    EXPECT_GE(lids.size(), 4u);
    EXPECT_GE(headHeights.size(), 4u);
}

TEST_F(ClientDrawing, TheCloseUpSubmitsOnlyWhatItCanShow) {
    Spawn(kCloseUpCamera);
    const int closeUp = DrawnFrame().triangles;
    std::size_t indices = 0;
    for (const MeshRenderer* renderer : Scene::FindObject("Client")->GetAllBelow<MeshRenderer>()) {
        if (renderer->Owner().IsActiveInHierarchy() && renderer->IsEnabled()) {
            indices += renderer->GetMesh()->Indices().size();
        }
    }
    const auto whole = static_cast<int>(indices / 3);
    // The legs, the skirt and the lower arms are not in the picture.
    EXPECT_LT(closeUp, whole * 85 / 100);
    EXPECT_GT(closeUp, whole / 2);
}

TEST_F(ClientDrawing, ASoftwareDeviceFillsTheCloseUpsFirstTrianglesWhileTheRestAreSetUp) {
    Spawn(kCloseUpCamera);
    // Whatever else the machine runs meanwhile.
    Gpu::Current().SetCrowding(Crowding([] { return std::optional<ProcessorTimes>(); }));
    DrawnFrame();
    EXPECT_GE(DrawnFrame().handOvers, 2);
}

TEST_F(ClientDrawing, OnACrowdedMachineTheCloseUpIsHandedToTheDeviceWhole) {
    Spawn(kCloseUpCamera);
    // Others keep every processor busy, whenever it looks.
    ProcessorTimes times{.processors = 1};
    Gpu::Current().SetCrowding(Crowding([&] {
        times.machineBusy += std::chrono::hours(1);
        return std::optional(times);
    }));
    DrawnFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(DrawnFrame().handOvers, 0);
}

TEST_F(ClientDrawing, AStillRoomIsCopiedIntoLaterFramesAndLooksTheSameAsWhenDrawn) {
    Spawn(R"({"name": "Room", "template": "templates/room/room.json"})");
    Spawn(kRoomCamera);
    const DrawCounts drawn = DrawnFrame();
    const Bitmap picture = Gpu::Current().ReadTarget();
    DrawnFrame();
    DrawnFrame();
    const DrawCounts copied = DrawnFrame();
    EXPECT_TRUE(std::ranges::equal(Gpu::Current().ReadTarget().Pixels(), picture.Pixels()));
    EXPECT_LT(copied.drawCalls, drawn.drawCalls - 5);

    // As she breathes and blinks, each frame draws only where she may be seen, and looks as one drawn whole.
    auto& face = Scene::FindObject("Face")->Require<Animator>();
    face.SetTrigger("BlinkLeftEye");
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        DrawnFrame();
        EXPECT_EQ(allocations, 0u) << "frame " << frame;
    }
    const Bitmap breathing = Gpu::Current().ReadTarget();
    // A still picture needs all of the frame drawn anew, and so does the frame after it.
    App().TakePicture();
    DrawnFrame();
    EXPECT_TRUE(std::ranges::equal(Gpu::Current().ReadTarget().Pixels(), breathing.Pixels()));
}

/// A camera that sees the head alone, as the close-up shows it.
class ClusterCulling : public test::EngineTest {
protected:
    ClusterCulling() : EngineTest([](ApplicationOptions& options) { options.screenSize = {54, 96}; }) {}

    std::optional<OffscreenContext> _context{std::in_place, PixelSize{54, 96}};
};

TEST_F(ClusterCulling, AViewMayBeginWithAPartThatIsCulledByItsClusters) {
    // The face's skin, culled by runs of its triangles, is the first thing that the camera is given.
    Spawn(R"({"template": "templates/client/head.json", "position": [0, 1.45, 0]})");
    Spawn(kCloseUpCamera);
    Gpu::Current().TakeCounts();
    App().DrawFrame();
    EXPECT_GT(Gpu::Current().TakeCounts().triangles, 1'000);
}

}  // namespace
}  // namespace engine
