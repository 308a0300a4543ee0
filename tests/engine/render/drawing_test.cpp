/*
 * Draws small scenes, mostly of squares, into an offscreen context and reads back colours, draw
 * calls, triangles and uploaded bytes. A test builds a material and shows a mesh with it, then
 * looks either at a still picture, which is drawn anew, or at a frame as play shows it, in which
 * parts that stand still may be copied from earlier ones. The device remembers what stood still
 * from frame to frame, so each helper that draws moves that state on, and the number and order of
 * such calls are part of a test.
 */
#include "support/drawing_test.h"

#include <functional>
#include <future>
#include <ranges>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/coverage_texture.h"
#include "engine/render/masked_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

using test::LooksLike;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// The camera sees from -1 to 1 both ways, on black.
class Drawing : public test::DrawingTest {
protected:
    // 0.4 wide around the origin: shown at 0.5 it reaches from 0.3 to 0.7, so squares at -0.5, 0
    // and 0.5 do not touch.
    static MeshData Square() {
        MeshData square{.parts = {{.vertexCount = 4, .indexCount = 6}}};
        square.geometry.AddQuad(MakeQuad(Rect::Around({}, Vector2(0.4f)), kWholeTexture, kWhite));
        return square;
    }

    // The extra text is placed inside the JSON object right after the shader, so it has to begin
    // with a comma.
    static std::shared_ptr<Material> Unlit(Color color, std::string_view more = "") {
        auto material =
            DataNode::Parse("test", fmt::format(R"({{"shader": "unlit" {}}})", more)).As<std::shared_ptr<Material>>();
        material->SetColor(color);
        return material;
    }

    // Each call makes a new object in the scene, which keeps it; the reference serves to change it
    // later. The mesh is made anew as well, so squares share nothing but a material passed twice.
    static MeshRenderer& Show(std::shared_ptr<Material> material, Vector3 position, MeshData mesh = Square()) {
        auto& renderer = Scene::Create("Square").Add<MeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)), {std::move(material)});
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    // Maps the view onto pixels, so that -0.5 is pixel 25, 0 is 50 and 0.5 is 75. It takes a still
    // picture, for which the whole frame is drawn, so it cannot show whether a copied part is out
    // of date.
    Color ColorAt(float x, float y) {
        return App().TakePicture().GetPixel(RoundToInt(50 + 50 * x), RoundToInt(50 + 50 * y));
    }
    /// As a frame of play shows it.
    Color LiveColorAt(float x, float y) {
        App().DrawFrame();
        return Gpu::Current().ReadTarget().GetPixel(RoundToInt(50 + 50 * x), RoundToInt(50 + 50 * y));
    }

    /// Without the one that brings the picture to the screen.
    int DrawCalls() {
        // Counts add up until they are taken, so those of earlier frames are thrown away first.
        Gpu::Current().TakeCounts();
        App().DrawFrame();
        return Gpu::Current().TakeCounts().drawCalls - 1;
    }

    // It stands at z = -5 and looks towards greater z, so a smaller z is nearer. Its mask leaves
    // out every layer but the default one.
    Camera& _camera = Spawn(R"({"position": [0, 0, -5],
        "components": {"Camera": {"orthographic": true, "cullingMask": ["Default"]}}})")
                          .Require<Camera>();
};

TEST_F(Drawing, NearerSurfacesCoverFartherOnesAndBlendedOnesShowThemThrough) {
    // Shown nearest first, so that drawing in the order of creation would fail. From the back,
    // blue hides white, half red over it gives (0.5, 0, 0.5), and half green over that gives
    // (0.25, 0.5, 0.25).
    Show(Unlit(kGreen.WithAlpha(0.5f), R"(, "blend": "Alpha")"), {0.5f, 0.5f, -2});
    Show(Unlit(kRed.WithAlpha(0.5f), R"(, "blend": "Alpha")"), {0.5f, 0.5f, -1});
    Show(Unlit(kBlue), {0.5f, 0.5f, 0});
    Show(Unlit(kWhite), {0.5f, 0.5f, 1});

    EXPECT_THAT(ColorAt(0.5f, 0.5f), LooksLike(Color{0.25f, 0.5f, 0.25f}));
    EXPECT_THAT(ColorAt(-0.5f, 0.5f), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(0.5f, -0.5f), LooksLike(kBlack));
}

TEST_F(Drawing, ARendererFadesWithItsOwnMaterialAlone) {
    const auto shared = Unlit(kRed);
    Show(shared, {-0.5f, 0, 0});
    // Were the colour set on the shared material, the left square would fade as well.
    Show(shared, {0.5f, 0, 0}).OwnMaterial()->SetColor(kRed.WithAlpha(0.5f));

    EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, SmallMeshesOfOneMaterialShareACallAndUnseenOnesCostNone) {
    const std::array materials{Unlit(kRed, R"(, "blend": "Alpha")"), Unlit(kGreen, R"(, "blend": "Alpha")")};
    for (int i = 0; i < 100; ++i) {
        // The two materials take turns in depth, yet their squares lie side by side and never
        // overlap, so all of one may be drawn before the other without a change in the picture.
        Show(materials[i % 2], {i % 2 == 0 ? -0.5f : 0.5f, 0, static_cast<float>(i) * 0.01f});
    }
    // Each of these four is unseen for another reason: beside the view, behind the camera, on a
    // layer outside its mask, and wholly transparent.
    Show(Unlit(kBlue), {3, 0, 0});
    Show(Unlit(kBlue), {0, 0, -6});
    Show(Unlit(kBlue), {}).Owner().SetLayer(Layer::Named("Preview"));
    Show(Unlit(kBlue.WithAlpha(0)), {});

    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(kGreen));
}

TEST_F(Drawing, ALargeMeshShowsItsVertexColoursAsAMergedOneDoes) {
    // Linear, and shown in sRGB.
    constexpr Color kTeal{0.1f, 0.6f, 0.5f};
    constexpr Color kShown{0.35f, 0.8f, 0.74f};
    // The quads lie on top of each other, so their number changes the size of the mesh but not
    // what it shows.
    const auto stacked = [&](int quads) {
        MeshData mesh;
        for (int i = 0; i < quads; ++i) {
            mesh.geometry.AddQuad(MakeQuad(Rect::Around({}, Vector2(0.4f)), kWholeTexture, kTeal));
        }
        mesh.parts = {{.vertexCount = mesh.geometry.vertices.size(), .indexCount = mesh.geometry.indices.size()}};
        return mesh;
    };
    Show(Unlit(kWhite), {-0.5f, 0, 0}, stacked(1));
    // 101 quads are 404 vertices, too many to be merged as the single quad is, so the two squares
    // take different ways to the device and must still show one colour.
    Show(Unlit(kWhite), {0.5f, 0, 0}, stacked(101));
    EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kShown));
    EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(kShown));
}

TEST_F(Drawing, AMeshUnseenForAMinuteLeavesTheDeviceAndIsUploadedAgainWhenSeen) {
    MeshData mesh;
    for (int i = 0; i < 101; ++i) {
        mesh.geometry.AddQuad(MakeQuad(Rect::Around({}, Vector2(0.4f)), kWholeTexture, kWhite));
    }
    mesh.parts = {{.vertexCount = mesh.geometry.vertices.size(), .indexCount = mesh.geometry.indices.size()}};
    MeshRenderer& square = Show(Unlit(kRed), {0.5f, 0, 0}, std::move(mesh));
    // What a single frame uploads. Other frames upload something too, so the checks compare with
    // the first frame and not with zero.
    const auto uploadedBytes = [&] {
        Gpu::Current().TakeCounts();
        App().DrawFrame();
        return Gpu::Current().TakeCounts().uploadedBytes;
    };
    const std::size_t first = uploadedBytes();
    ASSERT_GT(first, 0u);
    // Out of sight for less than a minute, it stays.
    square.Owner().SetActive(false);
    Pass(50.0);
    // A frame is drawn while the square is hidden, so that the device has the occasion to let go
    // of the mesh, which here it must not do.
    uploadedBytes();
    square.Owner().SetActive(true);
    EXPECT_LT(uploadedBytes(), first);
    // For longer, it goes, and comes back as it was.
    square.Owner().SetActive(false);
    // The square was drawn again just before, so the minute starts afresh, and 61 seconds are just
    // past it.
    Pass(61.0);
    uploadedBytes();
    square.Owner().SetActive(true);
    EXPECT_GE(uploadedBytes(), first);
    EXPECT_THAT(LiveColorAt(0.5f, 0), LooksLike(kRed));
}

TEST_F(Drawing, BacksAreHiddenButMirroredFrontsAreNot) {
    const auto merged = Unlit(kRed);
    Show(merged, {-0.5f, 0, 0}).GetTransform().SetLocalEulerAngles({0, 180, 0});
    // A scale of -1 reverses the winding of the triangles although the square still faces the
    // camera. The turned square beside it shares the material, so the two must be told apart even
    // when drawn together.
    Show(merged, {}).GetTransform().SetLocalScale({-1, 1, 1});
    Show(Unlit(kGreen), {0.5f, 0, 0}).GetTransform().SetLocalScale({-1, 1, 1});

    EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(kGreen));
}

TEST_F(Drawing, MorphsAndThenJointsMoveAMesh) {
    MeshData mesh = Square();
    mesh.morphTargets = {{.name = "Up"}};
    for (std::uint32_t vertex = 0; vertex < 4; ++vertex) {
        mesh.morphTargets[0].shifts.push_back({.vertex = vertex, .position = kUp});
        // Half of each vertex follows the first joint and half the second, so moving the second by
        // 1 moves the square by 0.5.
        mesh.jointWeights.push_back({.joints = {0, 1, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}});
    }
    MeshRenderer& renderer = Show(Unlit(kRed), {}, mesh);
    renderer.SetMorphWeight("Up", 0.5f);
    // The shift of 1 at half weight brings the square's centre to (0, 0.5).
    EXPECT_THAT(ColorAt(0, 0.5f), LooksLike(kRed));

    Transform& moved = Scene::Create("Moved").GetTransform();
    moved.SetPosition(kRight);
    // The identity matrices mean that the joints were at the origin when the mesh was bound, so
    // only their present positions move it.
    renderer.SetSkin({Scene::Create("Still").GetTransform(), moved}, {Matrix4(1), Matrix4(1)});
    EXPECT_THAT(ColorAt(0, 0.5f), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(0.5f, 0.5f), LooksLike(kRed));
}

TEST_F(Drawing, WeightsSetOneAfterAnotherMoveAMeshAsTheyWouldFromRest) {
    MeshData data = Square();
    // Vertex 1 is shifted by both targets, 0 and 2 by one each and 3 by none, so that a weight
    // changed alone must keep the other target's share.
    data.morphTargets = {{.name = "Up", .shifts = {{0, kUp, kRight}, {1, kUp, kRight}}},
                         {.name = "Right", .shifts = {{1, kRight, kUp}, {2, kRight, kUp}}}};
    const auto mesh = std::make_shared<Mesh>(std::move(data));
    const auto shaped = [&](float up, float right) -> MeshRenderer& {
        auto& renderer = Scene::Create("Shaped").Add<MeshRenderer>();
        renderer.SetMesh(mesh, {Unlit(kRed)});
        renderer.SetMorphWeight("Up", up);
        renderer.SetMorphWeight("Right", right);
        return renderer;
    };
    // This one renderer goes through all the weights, keeping its state between them, while each
    // comparison uses a new one that was never shaped before.
    MeshRenderer& reshaped = shaped(0, 0);
    for (const auto& [up, right] : {std::pair{1.0f, 0.0f}, {0.0f, 0.5f}, {0.25f, 0.5f}, {0.0f, 0.0f}, {0.0f, 1.0f}}) {
        reshaped.SetMorphWeight("Up", up);
        reshaped.SetMorphWeight("Right", right);
        if (up == 0 && right == 0) {
            continue;  // The mesh as it is, which is not worked out.
        }
        // Vertices holds one of several kinds of result, and std::get throws if it is not
        // worked-out vertices. That is why the weights of zero are skipped above, though they are
        // still set, as a step on the way to the next pair.
        const auto now = std::get<std::span<const Vertex>>(reshaped.Vertices());
        const auto fresh = std::get<std::span<const Vertex>>(shaped(up, right).Vertices());
        ASSERT_EQ(now.size(), fresh.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            // Compared exactly, so that no rounding may be left behind by the weights set before.
            EXPECT_EQ(now[i].position, fresh[i].position) << "vertex " << i << " at " << up << ", " << right;
            EXPECT_EQ(now[i].normal, fresh[i].normal) << "vertex " << i << " at " << up << ", " << right;
        }
    }
}

TEST_F(Drawing, ASkinnedMeshIsDrawnWhereItsJointsTakeItAndCostsNothingOutOfSight) {
    // Each joint moves one square, and neither square is where the renderer is.
    MeshData mesh;
    for (const float x : {-0.5f, 0.5f}) {
        mesh.geometry.AddQuad(MakeQuad(Rect::Around({x, 0}, Vector2(0.4f)), kWholeTexture, kWhite));
        for (int corner = 0; corner < 4; ++corner) {
            // The square on the left follows joint 0 and the one on the right joint 1, each with
            // full weight.
            mesh.jointWeights.push_back({.joints = {x < 0 ? 0 : 1, 0, 0, 0}, .weights = {1, 0, 0, 0}});
        }
    }
    mesh.parts = {{.vertexCount = 8, .indexCount = 12}};
    // At x = 9 the renderer itself is far outside the view, so culling by its own position would
    // lose both squares.
    MeshRenderer& renderer = Show(Unlit(kRed), {9, 0, 0}, mesh);
    Transform& left = Scene::Create("Left").GetTransform();
    Transform& right = Scene::Create("Right").GetTransform();
    renderer.SetSkin({left, right}, {Matrix4(1), Matrix4(1)});
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kRed));

    left.SetPosition({-9, 0, 0});
    // One square is still in sight, and the two are parts of one mesh, so the call remains.
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_THAT(ColorAt(-0.5f, 0), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(0.5f, 0), LooksLike(kRed));

    right.SetPosition({-9, 0, 0});
    // Only now are both outside, and the bounds have to follow the joints for the mesh to be left
    // out.
    EXPECT_EQ(DrawCalls(), 0);
}

TEST_F(Drawing, TheCamerasRestWhileAnOpaqueColourCoversTheWholeScreen) {
    // It blends, so each frame draws it anew instead of copying it from the one before.
    Show(Unlit(kRed, R"(, "blend": "Alpha")"), {});
    struct Veil {
        std::string_view group;
        std::string_view object;
        std::string_view image;
    };
    // Puts a veil over the screen, counts the calls of one frame and takes the veil away again.
    // The Step lets the destroyed canvas go before the next count.
    const auto drawCallsUnder = [&](const Veil& veil) {
        // The parts go into the JSON as they are, so each brings its own comma: the group and
        // image parts begin with one, and the object part ends with one.
        SceneObject& canvas = Spawn(fmt::format(
            R"({{"components": {{"Canvas": {{"anchor": "Stretch" {}}}}},
                "children": [{{"name": "Veil", {} "components": {{"Image": {{"anchor": "Stretch", "color": "#00FF00" {}}}}}}}]}})",
            veil.group, veil.object, veil.image));
        const int drawCalls = DrawCalls();
        canvas.Destroy();
        Step();
        return drawCalls;
    };

    // The veil takes a call; the red square and the copy to the screen take two more.
    EXPECT_EQ(drawCallsUnder({}), 0);
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kRed)) << "drawn again once the veil has gone";
    // Each of these breaks one condition for hiding all that is behind: a translucent colour, a
    // translucent group, a size short of the screen, a sprite that may have clear places, and a
    // turn that bares the corners.
    for (const Veil& veil : std::initializer_list<Veil>{
             {.image = R"(, "color": "#00FF00F0")"},
             {.group = R"(, "groupAlpha": 0.9)"},
             {.image = R"(, "size": [-2, 0])"},
             {.image = R"(, "sprite": "textures/ui/glow.png")"},
             {.object = R"("rotation": [0, 0, 1],)"},
         }) {
        SCOPED_TRACE(fmt::format("{} {} {}", veil.group, veil.object, veil.image));
        // The veil and the square; the copy to the screen is already taken off by DrawCalls.
        EXPECT_EQ(drawCallsUnder(veil), 2);
    }
}

TEST_F(Drawing, WhatStandsStillIsDrawnOnceThenCopiedAndEachChangeShowsInTheNextFrame) {
    const auto canvas = std::make_shared<RenderTexture>(PixelSize{4, 4});
    canvas->Clear(kWhite);
    // Starts transparent.
    const auto cover = std::make_shared<CoverageTexture>(PixelSize{4, 4});
    const auto painted = Unlit(kWhite);
    painted->SetMainTexture(canvas);
    // Enough triangles that copying them is the cheaper way.
    const auto heavySquare = [] {
        MeshData square;
        for (int i = 0; i < 1000; ++i) {
            square.geometry.AddQuad(MakeQuad(Rect::Around({}, Vector2(0.4f)), kWholeTexture, kWhite));
        }
        square.parts = {{.vertexCount = square.geometry.vertices.size(), .indexCount = square.geometry.indices.size()}};
        return square;
    };
    // Both are opaque and stand still, the first with a plain colour and the second with a texture
    // that can be drawn into.
    MeshRenderer& left = Show(Unlit(kRed), {-0.5f, 0, 0}, heavySquare());
    MeshRenderer& right = Show(painted, {0.5f, 0, 0}, heavySquare());
    // Blended, so drawn in every frame over what is copied.
    Transform& blended = Show(Unlit(kGreen.WithAlpha(0.5f), R"(, "blend": "Alpha")"), {0, 0.5f, -1}).GetTransform();

    // What stood still in two frames after one that had it too is drawn once more, to be kept, and then copied, which
    // takes a call of its own.
    EXPECT_EQ(DrawCalls(), 3);
    // Three calls are the two still squares and the blended one. The third frame adds the copy,
    // which makes four, and from the fourth on only the copy and the blended square are left.
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(DrawCalls(), 4);
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_THAT(LiveColorAt(-0.5f, 0), LooksLike(kRed));
    EXPECT_THAT(LiveColorAt(0.5f, 0), LooksLike(kWhite));
    EXPECT_THAT(LiveColorAt(0, 0.5f), LooksLike(Color{0, 0.5f, 0}));

    // A change, a place in the view and the colour that has to show there in the very next frame.
    // The changes build on each other, so their order matters: "a move away" does nothing, but
    // looks at the place that the move before it left.
    struct Change {
        std::string_view what;
        std::function<void()> make;
        Vector2 where;
        Color shows;
    };
    // After the camera goes down by 0.5, everything appears 0.5 higher: the square moved to y =
    // -0.5 shows at 0, and the left one at 0.5, which is where its absence is looked for next. The
    // last case fills the 4 x 4 cover with 16 values of 255.
    for (const Change& change : std::initializer_list<Change>{
             {"what blends, moved in two frames",
              [&] {
                  blended.SetPosition({0, -0.5f, -1});
                  App().DrawFrame();
                  blended.SetPosition({0.5f, 0.5f, -1});
              },
              {0, -0.5f},
              kBlack},
             {"a colour", [&] { left.OwnMaterial()->SetColor(kBlue); }, {-0.5f, 0}, kBlue},
             {"a texture drawn into", [&] { canvas->Clear(kGreen); }, {0.5f, 0}, kGreen},
             {"a move", [&] { right.GetTransform().SetPosition({0.5f, -0.5f, 0}); }, {0.5f, -0.5f}, kGreen},
             {"a move away", [&] {}, {0.5f, 0}, kBlack},
             {"the camera", [&] { _camera.GetTransform().SetPosition({0, -0.5f, -5}); }, {0.5f, 0}, kGreen},
             {"a square gone", [&] { left.Owner().SetActive(false); }, {-0.5f, 0.5f}, kBlack},
             {"a cover for a texture", [&] { painted->SetMainTexture(cover); }, {0.5f, 0}, kBlack},
             {"the cover written",
              [&] { cover->WritePixels(0, 0, cover->Size(), std::vector<std::uint8_t>(16, 255)); },
              {0.5f, 0},
              kWhite},
         }) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_THAT(LiveColorAt(change.where.x, change.where.y), LooksLike(change.shows));
        // The frame of the colour check and these two are the three it takes before the still
        // parts are copied, so the count below is of the fourth.
        DrawCalls();
        DrawCalls();
        EXPECT_EQ(DrawCalls(), 2) << "copied again once it stands still";
        EXPECT_THAT(LiveColorAt(change.where.x, change.where.y), LooksLike(change.shows));
    }
}

TEST_F(Drawing, WhatIsDrawnOverTheCopiedStillPartsMeetsTheirDepthAsItWouldMeetThemDrawn) {
    // One slanted plane that stands still, and another in it of other triangles that changes in every frame: where
    // they meet at depths that differ by less than the buffer can tell, the one that shows must not depend on whether
    // the still one was drawn or copied in.
    const auto plane = [](float size, int copies) {
        MeshData mesh;
        for (int i = 0; i < copies; ++i) {
            mesh.geometry.AddQuad(MakeQuad(Rect::Around({}, Vector2(size)), kWholeTexture, kWhite));
        }
        mesh.parts = {{.vertexCount = mesh.geometry.vertices.size(), .indexCount = mesh.geometry.indices.size()}};
        return mesh;
    };
    _camera.SetOrthographic(false);
    // Both planes have the same centre and angles and so lie in one plane, but sizes of 60 and 37
    // give them different triangles, whose depths round differently.
    Show(Unlit(kRed), {}, plane(60, 1000)).GetTransform().SetLocalEulerAngles({50, 20, 0});
    MeshRenderer& over = Show(Unlit(kBlue), {}, plane(37, 1));
    over.GetTransform().SetLocalEulerAngles({50, 20, 0});

    // The upper plane changes between blue and green, so it is drawn anew in each frame, and the
    // pixels with much red are those where the still plane shows.
    const auto whereStillShows = [&](int frame) {
        over.OwnMaterial()->SetColor(frame % 2 == 0 ? kBlue : kGreen);
        App().DrawFrame();
        std::vector<bool> shows;
        std::ranges::transform(Gpu::Current().ReadTarget().Pixels(), std::back_inserter(shows),
                               [](const Pixel& pixel) { return pixel.r > 127; });
        return shows;
    };
    // The first frame, in which nothing can have been copied yet, is the measure for the four
    // after it, during which the still plane goes from drawn to copied.
    const std::vector<bool> drawn = whereStillShows(0);
    ASSERT_LT(std::ranges::count(drawn, true), std::ssize(drawn) / 2) << "the plane in front shows";
    for (int frame = 1; frame < 5; ++frame) {
        const std::vector<bool> shows = whereStillShows(frame);
        // Counts single pixels that changed sides; even one means that the copied depth is not the
        // depth that was drawn.
        const auto differs = std::ranges::count_if(std::views::iota(std::size_t{0}, shows.size()),
                                                   [&](std::size_t i) { return shows[i] != drawn[i]; });
        EXPECT_EQ(differs, 0) << "pixels in frame " << frame;
    }
    EXPECT_EQ(DrawCalls(), 2) << "copied, and the other drawn over it";
}

TEST_F(Drawing, AMeshThatTheDeviceMorphsIsCopiedWhileItsWeightsStayAndRedrawnWhenOneChanges) {
    MeshData mesh;
    for (int i = 0; i < 1000; ++i) {
        mesh.geometry.AddQuad(MakeQuad(Rect::Around({}, Vector2(0.4f)), kWholeTexture, kWhite));
    }
    mesh.parts = {{.vertexCount = mesh.geometry.vertices.size(), .indexCount = mesh.geometry.indices.size()}};
    mesh.morphTargets = {{.name = "Up"}};
    for (std::uint32_t vertex = 0; vertex < mesh.geometry.vertices.size(); ++vertex) {
        // At full weight the square rises by 0.5, so a weight of 0.5 puts its centre at 0.25.
        mesh.morphTargets[0].shifts.push_back({.vertex = vertex, .position = kUp * 0.5f});
    }
    MeshRenderer& renderer = Show(Unlit(kRed), {}, std::move(mesh));
    renderer.SetMorphWeight("Up", 0.5f);

    for (const float weight : {0.5f, 1.0f, 0.0f}) {
        SCOPED_TRACE(weight);
        renderer.SetMorphWeight("Up", weight);
        EXPECT_THAT(LiveColorAt(0, 0.5f * weight), LooksLike(kRed));
        // The square reaches 0.2 either way from its centre, so 0.3 below it lies outside. A
        // weight that moved only some of the mesh, or an old copy left under it, would show red
        // here.
        EXPECT_THAT(LiveColorAt(0, 0.5f * weight - 0.3f), LooksLike(kBlack));
        DrawCalls();
        // Both colour checks drew a frame and so did the count above, so this is the fourth with
        // the same weight, and all that is left is the copy.
        EXPECT_EQ(DrawCalls(), 1) << "copied once it stands still";
        EXPECT_THAT(LiveColorAt(0, 0.5f * weight), LooksLike(kRed));
        EXPECT_THAT(LiveColorAt(0, 0.5f * weight + 0.3f), LooksLike(kBlack));
    }
}

TEST_F(Drawing, AMeshThatTheDeviceIsLetStartOnHalfWayShowsEachOfItsTrianglesOnce) {
    // A quad for each pixel, many more triangles than are handed to the device at once.
    MeshData tiles;
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 100; ++column) {
            // The first centre lies half a quad inside the lower left corner. With a size of 0.02
            // by 0.04, 100 columns and 50 rows fill the view of 2 by 2 without a gap: 5,000 quads
            // or 10,000 triangles.
            const Vector2 centre(-0.99f + 0.02f * static_cast<float>(column), -0.98f + 0.04f * static_cast<float>(row));
            tiles.geometry.AddQuad(MakeQuad(Rect::Around(centre, Vector2(0.02f, 0.04f)), kWholeTexture, kWhite));
        }
    }
    tiles.parts = {{.vertexCount = tiles.geometry.vertices.size(), .indexCount = tiles.geometry.indices.size()}};
    Show(Unlit(kRed), {}, std::move(tiles));

    // Whatever else the machine runs meanwhile.
    Gpu::Current().SetCrowding(Crowding([] { return std::optional<ProcessorTimes>(); }));
    Gpu::Current().TakeCounts();
    App().DrawFrame();
    const DrawCounts counts = Gpu::Current().TakeCounts();
    EXPECT_GE(counts.handOvers, 1);
    // With the quad that brings the picture to the screen.
    EXPECT_EQ(counts.triangles, 10'000 + 2);
    const Bitmap picture = Gpu::Current().ReadTarget();
    // The exact count above rules out triangles drawn twice, and a picture that is red everywhere
    // rules out missing ones.
    EXPECT_TRUE(
        std::ranges::all_of(picture.Pixels(), [](const Pixel& pixel) { return pixel == Pixel(255, 0, 0, 255); }));
}

TEST_F(Drawing, AStillMaskThatIsPaintedIsDrawnAgainOverTheCopyWhereItChangedAndShowsAsIfDrawnWhole) {
    std::vector<Bitmap> levels;
    // A full chain of mip levels from 64 down to 1, all of one colour, so that the choice of level
    // cannot change the picture.
    for (int side = 64; side >= 1; side /= 2) {
        levels.emplace_back(PixelSize{side, side}, Color{1.0f, 0.2f, 0.2f});
    }
    std::promise<std::vector<MaskedTexture::Colour>> colour;
    // The promise is fulfilled before the texture is made, so the colour is ready at once and no
    // frame of the test depends on another thread.
    colour.set_value(MaskedTexture::KeptColour(std::move(levels)));
    const auto mask = std::make_shared<MaskedTexture>(PixelSize{64, 64}, colour.get_future());
    const auto face = DataNode::Parse("test", R"({"shader": "face"})").As<std::shared_ptr<Material>>();
    face->SetMainTexture(Texture::White());
    face->SetTexture("_PaintTex", mask);
    face->SetInt("_ActiveLayer", 1);
    // A grid of cells, each showing its share of the texture, enough of them that copying them is the cheaper way.
    MeshData mesh;
    constexpr int kCells = 32;
    const Rect whole = Rect::Around({}, Vector2(1.6f));
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            // The cell's share of the whole, from 0 to 1, serves both as its place in the square
            // and as its texture coordinates. Cell (0, 0) takes 1/32 each way, which is 2 by 2 of
            // the mask's 64 texels.
            const Rect share{Vector2(x, y) / float{kCells}, Vector2(x + 1, y + 1) / float{kCells}};
            mesh.geometry.AddQuad(MakeQuad(whole.Part(share), share, kWhite));
        }
    }
    mesh.parts = {{.vertexCount = mesh.geometry.vertices.size(), .indexCount = mesh.geometry.indices.size()}};
    Show(face, {}, std::move(mesh));
    // Enough frames for the still mesh to be kept and copied, so that the stamps below meet a
    // copy.
    for (int frame = 0; frame < 4; ++frame) {
        App().DrawFrame();
    }
    ASSERT_EQ(DrawCalls(), 1) << "copied";
    const Bitmap unpainted = Gpu::Current().ReadTarget();

    // Stamps, within the picture, past its edge, and apart: only the triangles that may show them are drawn again.
    const std::vector<std::vector<Rect>> cases = {
        {Rect{{8, 8}, {16, 16}}},
        {Rect{{40, 30}, {44, 60}}},
        {Rect{{0, 0}, {24, 2}}},
        {Rect{{8, 8}, {12, 12}}, Rect{{50, 50}, {54, 54}}},
    };
    // The mask keeps the stamps of the earlier cases, so each case starts from what the one before
    // it left.
    for (const std::vector<Rect>& stamps : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", stamps.front().min.x, stamps.front().min.y));
        for (const Rect& stamp : stamps) {
            mask->Stamp(stamp, *Texture::White());
            App().DrawFrame();
        }
        Gpu::Current().TakeCounts();
        // A second, half strong stamp over the first gives the measured frame something new to
        // show, in that one place only.
        mask->Stamp(stamps.front(), *Texture::White(), Color{1.0f, 1.0f, 1.0f, 0.5f});
        App().DrawFrame();
        const DrawCounts caughtUp = Gpu::Current().TakeCounts();
        EXPECT_GE(caughtUp.drawCalls, 3) << "the copy, what changed drawn over it, and the picture to the screen";
        // The mesh has 32 * 32 cells of two triangles each, 2048 in all, so the bound of 1024 is
        // half of them.
        EXPECT_LT(caughtUp.triangles, kCells * kCells) << "fewer than half of the mesh's";
        const Bitmap touchedUp = Gpu::Current().ReadTarget();
        EXPECT_EQ(DrawCalls(), 2) << "kept in the layer once it stands still, rather than drawn over it again";
        EXPECT_EQ(DrawCalls(), 1) << "copied";
        const Bitmap drawnWhole = Gpu::Current().ReadTarget();
        // The frame that only touched up the changed cells must equal the one copied after the
        // mesh was drawn again, to the pixel.
        EXPECT_TRUE(std::ranges::equal(touchedUp.Pixels(), drawnWhole.Pixels()));
        // Without this the test would also pass if the stamps had no effect at all.
        EXPECT_FALSE(std::ranges::equal(touchedUp.Pixels(), unpainted.Pixels()));
    }
}

TEST_F(Drawing, FogThickensWithDistance) {
    // The square is 5 from the camera, and 5 * 0.1386 is about 0.693, the natural logarithm of 2,
    // so exponential fog lets half of the red through and adds half of its blue.
    Spawn(R"({"components": {"Fog": {"color": "#0000FF", "density": 0.1386}}})");
    Show(Unlit(kRed), {});
    EXPECT_THAT(ColorAt(0, 0), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, APictureFileIsShownUprightAlsoInALaterContext) {
    Bitmap picture({8, 8}, kRed);
    for (int i = 0; i < 16; ++i) {
        // Fills columns and rows 4 to 7: i = 0 is (4, 4), i = 5 is (5, 5) and i = 15 is (7, 7).
        // One corner alone differs, so a picture flipped either way would be noticed.
        picture.SetPixel(4 + i % 4, 4 + i / 4, kGreen);
    }
    WriteAsset("textures/corner.png", picture.EncodePng());
    Spawn(R"({"components": {"SpriteRenderer": {"sprite": "textures/corner.png", "size": 2}}})");

    for (int context = 0; context < 2; ++context) {
        EXPECT_THAT(ColorAt(0.5f, 0.5f), LooksLike(kGreen));
        EXPECT_THAT(ColorAt(0.5f, -0.5f), LooksLike(kRed));
        EXPECT_THAT(ColorAt(-0.5f, 0.5f), LooksLike(kRed));
        // Replaces the context and all that it held, so the second round passes only if the
        // picture is uploaded again.
        _context.emplace(kScreen);
    }
}

TEST_F(Drawing, ARenderTextureKeepsWhatIsPaintedUntilItIsCleared) {
    RenderTexture canvas({16, 16});
    canvas.DrawTexture({{0, 0}, {8, 4}}, *Texture::White(), kRed.WithAlpha(0.5f));
    // A frame drawn in between must neither clear the canvas nor divert what is painted after it.
    App().DrawFrame();
    canvas.DrawTexture({{4, 0}, {8, 4}}, *Texture::White(), kRed.WithAlpha(0.5f));

    EXPECT_THAT(canvas.ReadPixels().GetPixel(1, 1), LooksLike(kRed.WithAlpha(0.5f)));
    // Both rectangles cover this pixel: the second 0.5 over the first gives 0.5 + 0.5 * (1 - 0.5)
    // = 0.75. Pixel (1, 1) lies in the first alone.
    EXPECT_THAT(canvas.ReadPixels().GetPixel(6, 1), LooksLike(kRed.WithAlpha(0.75f)));
    EXPECT_THAT(canvas.ReadPixels().GetPixel(1, 14), LooksLike(kClear));
    canvas.Clear();
    EXPECT_THAT(canvas.ReadPixels().GetPixel(1, 1), LooksLike(kClear));
}

TEST_F(Drawing, APhotoHasSmoothEdgesAndOutlastsItsScene) {
    const auto photo = std::make_shared<RenderTexture>(PixelSize{10, 10});
    // The square's right edge runs down the middle of a column of pixels.
    MeshRenderer& square = Show(Unlit(kRed), {0.1f, 0, 0});
    _camera.SetTargetTexture(photo);
    _camera.Render();
    // The camera is given back to the screen, so that the frame below does not paint over the
    // photo.
    _camera.SetTargetTexture(nullptr);
    square.Owner().SetActive(false);
    App().DrawFrame();

    EXPECT_THAT(photo->ReadPixels().GetPixel(5, 5), LooksLike(kRed));
    // Ten pixels over a view of 2 are 0.2 each, and the right edge at 0.1 + 0.2 = 0.3 falls at
    // 6.5, so half of pixel 6 is covered.
    EXPECT_THAT(photo->ReadPixels().GetPixel(6, 5), LooksLike(Color{0.5f, 0, 0}));
}

TEST_F(Drawing, PhotosOfEachSizeOverNothingKeepTheirOwnSoftEdges) {
    // The background is wholly transparent, so a soft edge must show as red with half alpha and
    // not as darker red. The camera is separate from the fixture's, which still draws to the
    // screen.
    auto& camera = Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {"orthographic": true,
        "cullingMask": ["Default"], "backgroundColor": "#00000000", "depth": -1}}})")
                       .Require<Camera>();
    Show(Unlit(kRed), {0.1f, 0, 0});
    const auto takePhoto = [&](int side) {
        auto photo = std::make_shared<RenderTexture>(PixelSize{side, side});
        camera.SetTargetTexture(photo);
        camera.Render();
        camera.SetTargetTexture(nullptr);
        return photo->ReadPixels();
    };

    // The square's right edge runs down the middle of a pixel of the small one, and between two of the large one.
    for (int round = 0; round < 2; ++round) {
        const Bitmap small = takePhoto(10);
        EXPECT_THAT(small.GetPixel(5, 5), LooksLike(kRed));
        EXPECT_THAT(small.GetPixel(6, 5), LooksLike(kRed.WithAlpha(0.5f)));
        EXPECT_THAT(small.GetPixel(7, 5), LooksLike(kClear));
        // At twice the size the edge falls at 13.0, so pixel 12 is covered whole and 13 not at
        // all.
        const Bitmap large = takePhoto(20);
        EXPECT_THAT(large.GetPixel(12, 10), LooksLike(kRed));
        EXPECT_THAT(large.GetPixel(13, 10), LooksLike(kClear));
    }
    // One tall enough to be read in several bands, each side of their bounds; the square covers rows 120 to 179.
    const Bitmap tall = takePhoto(300);
    // There are 150 pixels to a unit, so the square from -0.2 to 0.2 covers rows 150 - 30 to 150 +
    // 30. The other rows lie at both ends of the photo and around 128 and 256.
    for (const int row : {0, 118, 121, 127, 128, 129, 178, 181, 255, 256, 299}) {
        EXPECT_THAT(tall.GetPixel(150, row), LooksLike(row >= 120 && row < 180 ? kRed : kClear)) << row;
    }
}

TEST_F(Drawing, ATextureLooksTheSameWhenPrefetchedAndAfterBeingUnloaded) {
    WriteAsset("green.png", Bitmap({4, 2}, kGreen).EncodePng());
    const auto texture = Assets::Load<Texture>("green.png");
    const auto material = Unlit(kWhite);
    material->SetMainTexture(texture);
    Show(material, {});

    // Only asks for the decoding ahead of need; the colour must be right whether or not it is done
    // when the picture is drawn.
    texture->Prefetch();
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kGreen));
    texture->Unload();
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kGreen));
}

TEST_F(Drawing, APictureDecodedAheadThatWaitsAMinuteIsLetGoOfAndDecodedAgainOnlyToBeDrawn) {
    // Which decoding a frame shows tells them apart: the file changes after each time that it may have been decoded.
    for (const double seconds : {50.0, 61.0}) {
        // Each duration has a file of its own, so the second round cannot be given the texture of
        // the first.
        const std::string file = fmt::format("ahead_{}.png", seconds);
        WriteAsset(file, Bitmap({4, 2}, kGreen).EncodePng());
        const auto texture = Assets::Load<Texture>(file);
        texture->Prefetch();
        // Runs the decoding to its end while the file is still green; otherwise the next line
        // could change the file under it.
        texture->LevelsReader()();
        WriteAsset(file, Bitmap({4, 2}, kBlue).EncodePng());
        Pass(seconds);
        App().DrawFrame();
        // Asked for ahead once more, as a copy of what shows it would.
        texture->Prefetch();
        WriteAsset(file, Bitmap({4, 2}, kRed).EncodePng());

        const auto material = Unlit(kWhite);
        material->SetMainTexture(texture);
        MeshRenderer& square = Show(material, {});
        // Green is the early decoding, kept after 50 seconds. After 61 it is gone, and red shows
        // that it was decoded again only for this drawing; blue would mean that the second
        // Prefetch had already done so.
        EXPECT_THAT(ColorAt(0, 0), LooksLike(seconds < 60.0 ? kGreen : kRed)) << seconds;
        square.Owner().SetActive(false);
    }
}

TEST_F(Drawing, ASpriteThatWaitsToBeFadedInKeepsItsPictureDecodedAhead) {
    WriteAsset("textures/waiting.png", Bitmap({4, 2}, kGreen).EncodePng());
    auto& sprite = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "textures/waiting.png", "size": 2,
        "color": "#FFFFFF00"}}})")
                       .Require<SpriteRenderer>();
    // Finishes the decoding before the file turns blue, so that a later decoding would give itself
    // away.
    sprite.GetSprite()->GetTexture()->LevelsReader()();
    WriteAsset("textures/waiting.png", Bitmap({4, 2}, kBlue).EncodePng());
    // Well past the minute after which a waiting picture is let go. A frame is drawn each second,
    // since it is the sprite in the scene, though transparent, that has to keep it.
    for (int second = 0; second < 90; ++second) {
        Pass(1.0);
        App().DrawFrame();
    }

    sprite.SetColor(kWhite);
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kGreen));
}

TEST_F(Drawing, AFarSmallerTextureShowsTheMeanOfItsPixels) {
    // Stripes a pixel wide, of an odd and an even width.
    for (const int width : {63, 64}) {
        // The square covers about 20 pixels of the screen, so some three stripes fall on each.
        // Picking single texels would give red or blue, and only averaging gives the even mixture.
        Bitmap stripes({width, 31});
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < stripes.Height(); ++y) {
                stripes.SetPixel(x, y, x % 2 == 0 ? kRed : kBlue);
            }
        }
        const std::string file = fmt::format("stripes_{}.png", width);
        WriteAsset(file, stripes.EncodePng());
        const auto material = Unlit(kWhite);
        material->SetMainTexture(Assets::Load<Texture>(file));
        MeshRenderer& square = Show(material, {});

        EXPECT_THAT(ColorAt(0, 0), LooksLike(Color{0.5f, 0, 0.5f})) << width;
        // Hidden before the next width is shown in the same place.
        square.Owner().SetActive(false);
    }
}

TEST_F(Drawing, EveryMaterialOfTheGameCompiles) {
    const std::filesystem::path assets = Assets::InstalledFolders().front();
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "materials")) {
        if (file.is_regular_file()) {
            // A copy, so that the keyword enabled below stays out of the loaded material that
            // others may share.
            Material material = *Assets::Load<Material>(file.path().lexically_relative(assets));
            EXPECT_NO_THROW(material.GetProgram()) << file.path();
            material.EnableKeyword("_EMISSION");
            EXPECT_NO_THROW(material.GetProgram()) << file.path();
            // Skinned, morphed, and both, as a mesh may take it.
            for (int deformation = 1; material.CanDeform() && deformation < 4; ++deformation) {
                EXPECT_NO_THROW(material.GetProgram(deformation)) << file.path() << " " << deformation;
            }
        }
    }
}

TEST_F(Drawing, ABrokenShaderIsNamed) {
    WriteAsset("shaders/broken.frag", "void main() { nonsense; }");
    // Naming the broken shader does no harm yet: it is compiled only when the program is asked
    // for, and that is where the error has to name the file and the stage.
    const auto material = DataNode::Parse("test", R"({"shader": "broken"})").As<Material>();
    EXPECT_THAT([&] { material.GetProgram(); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("shaders/broken.frag: fragment stage")));
}

}  // namespace
}  // namespace engine
