/*
 * Loads models, pictures, sprites and materials through Assets and checks what the loaded objects
 * hold, how long they live and how failures name their file. Much of it turns on meshes that let
 * go of their data: counts, names, bounds and parts stay known, while a call such as Vertices or
 * Clusters runs a reader that fetches the rest again. That reader must bring back the same data,
 * or the call throws an AssetError. Tests of a changed file depend on the order: load, overwrite,
 * then use.
 */
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "engine/render/background_model.h"
#include "engine/render/gltf/gltf_reader.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "support/model_file.h"

namespace engine {
namespace {

using testing::HasSubstr;
using RenderAssets = test::EngineTest;

TEST_F(RenderAssets, AModelFacesTheCameraWithItsTrianglesTurnedOutwards) {
    const SceneObject& head = Spawn(R"({"model": "models/client/head.glb"})");
    const Mesh& skin = *head.Find("Skin")->Require<MeshRenderer>().GetMesh();

    // The model should face negative z, so the vertex with the least z is taken for the nose tip.
    const Vertex noseTip =
        std::ranges::min_element(skin.Vertices(), {}, [](auto& at) { return at.position.z; })->Unpacked();
    // The nose has to reach further forward than the back of the head reaches behind; a model
    // turned round would fail here.
    EXPECT_GT(-noseTip.position.z, skin.GetBounds().max.z);
    EXPECT_LT(noseTip.normal.z, -0.5f);
    float agreement = 0.0f;
    for (std::size_t i = 0; i < skin.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return skin.Vertices()[skin.Indices()[i + k]].Unpacked(); };
        const Vector3 outwards =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The cross product points where the triangle's winding faces and is twice its area long,
        // so large triangles weigh more. The sum lets a few odd triangles disagree, but a mesh
        // wound the wrong way gives a negative total.
        agreement += glm::dot(outwards, corner(0).normal);
    }
    EXPECT_GT(agreement, 0.0f);
}

TEST_F(RenderAssets, ASkinAtRestLeavesItsMeshWhereItIs) {
    int skinnedMeshes = 0;
    for (MeshRenderer* renderer : Spawn(R"({"model": "models/client/body.glb"})").GetAllBelow<MeshRenderer>()) {
        const Mesh& mesh = *renderer->GetMesh();
        if (!mesh.Skin().empty()) {
            ++skinnedMeshes;
            Geometry posed;
            // The object is spawned without a pose of its own, so world and mesh space should
            // coincide, and a shift would point to the skinning.
            renderer->AppendInWorld(mesh.Parts().front(), posed);
            EXPECT_LT(glm::distance(posed.vertices.front().position, mesh.Vertices().front().position), 1e-3f);
        }
    }
    // Without this the test would pass on a model in which no mesh has a skin.
    EXPECT_GT(skinnedMeshes, 0);
}

TEST_F(RenderAssets, ASceneForgetsThePicturesThatOnlyTheSceneBeforeShowed) {
    for (const std::string_view name : {"leaving", "staying", "held"}) {
        WriteAsset(fmt::format("textures/{}.png", name), Bitmap({2, 2}, kWhite).EncodePng());
    }
    // Doubled braces come out as single ones, and {0} puts the same name in twice.
    const auto sprite = [](std::string_view name) {
        return fmt::format(R"({{"name": "{0}", "components": {{"SpriteRenderer": {{"sprite": "textures/{0}.png"}}}}}})",
                           name);
    };
    WriteAsset("scenes/first.json",
               fmt::format(R"({{"children": [{}, {}, {}]}})", sprite("leaving"), sprite("staying"), sprite("held")));
    WriteAsset("scenes/second.json", fmt::format(R"({{"children": [{}]}})", sprite("staying")));
    Scene::Load("scenes/first.json");
    Step();
    // Weak pointers, as the shared pointer that Load returns goes at the end of the statement; the
    // test itself then keeps neither of these two pictures alive. The held one gets a strong
    // pointer.
    const std::weak_ptr<Texture> leaving = Assets::Load<Texture>("textures/leaving.png");
    const std::weak_ptr<Texture> staying = Assets::Load<Texture>("textures/staying.png");
    const std::shared_ptr<Texture> held = Assets::Load<Texture>("textures/held.png");

    Scene::Load("scenes/second.json");
    Step();

    EXPECT_TRUE(leaving.expired());
    EXPECT_FALSE(staying.expired());
    // The same object, not merely an equal picture read anew.
    EXPECT_EQ(Assets::Load<Texture>("textures/staying.png"), staying.lock());
    EXPECT_EQ(Assets::Load<Texture>("textures/held.png"), held);
}

TEST_F(RenderAssets, ABrokenFileIsNamedWithItsProblem) {
    std::string model = Assets::ReadBytes("models/room/coin.glb");
    WriteAsset("cut.glb", model.substr(0, model.size() / 2));
    WriteAsset("past.glb", test::WithCornerPastTheVertices(model));
    // Edits the string in place, so the two broken copies above must be made first. Both texts are
    // eight characters long, so the lengths recorded in the binary file still hold and only the
    // mesh number is wrong.
    WriteAsset("dangling.glb", model.replace(model.find(R"("mesh":0)"), 8, R"("mesh":9)"));
    WriteAsset("text.png", "no picture");
    WriteAsset("typo.json", R"({"shader": "lit", "properties": {"_Colour": "#FF0000"}})");
    WriteAsset("huge.json", R"({"width": 100000, "height": 1})");

    // The first entry spells out its tuple, from which the type of the list is deduced; the bare
    // braces after it are converted to that.
    for (const auto& [type, file, problem] : {
             std::tuple{&TypeOf<Model>(), "cut.glb", "not a binary glTF model"},
             {&TypeOf<Model>(), "dangling.glb", "leads nowhere"},
             {&TypeOf<Model>(), "past.glb", "a triangle lacks a vertex"},
             {&TypeOf<Sprite>(), "text.png", "not a PNG or JPEG"},
             {&TypeOf<Material>(), "typo.json", "_Colour: the shader has no such property"},
             {&TypeOf<Texture>(), "huge.json", "width: expected a number from 1 to"},
         }) {
        EXPECT_THAT([&] { Assets::Load(*type, file); },
                    testing::ThrowsMessage<AssetError>(testing::AllOf(testing::StartsWith(file), HasSubstr(problem))));
    }
}

TEST_F(RenderAssets, AModelReadInTheBackgroundHoldsTheSameMeshesAndNamesItsBrokenFileWhenWanted) {
    const Model& read = Assets::Load<BackgroundModel>("models/room/coin.glb")->Get();
    const Model& model = *Assets::Load<Model>("models/room/coin.glb");
    ASSERT_EQ(read.Nodes().size(), model.Nodes().size());
    for (std::size_t i = 0; i < model.Nodes().size(); ++i) {
        EXPECT_EQ(read.Nodes()[i].path, model.Nodes()[i].path);
        EXPECT_EQ(read.Nodes()[i].mesh == nullptr, model.Nodes()[i].mesh == nullptr);
    }

    EXPECT_THAT([] { Assets::Load<BackgroundModel>("missing.glb"); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("missing.glb")));
    WriteAsset("cut.glb", Assets::ReadBytes("models/room/coin.glb").substr(0, 100));
    // A file that is there but broken passes Load without a throw; the error waits until Get. The
    // missing file above fails in Load already.
    const auto broken = Assets::Load<BackgroundModel>("cut.glb");
    EXPECT_THAT([&] { broken->Get(); }, testing::ThrowsMessage<AssetError>(testing::AllOf(
                                            testing::StartsWith("cut.glb"), HasSubstr("not a binary glTF model"))));
}

TEST_F(RenderAssets, AModelsMeshesReadAgainFromItsFileWhenUsedAreThoseThatItsBytesHold) {
    for (const std::string file : {"models/client/head.glb", "models/client/body.glb"}) {
        // Read straight from the bytes and not through Load, this is the measure for the other
        // model.
        const Model whole = ReadGltf(Assets::ReadBytes(file));
        const Model& model = *Assets::Load<Model>(file);
        ASSERT_EQ(model.Nodes().size(), whole.Nodes().size());
        int skins = 0;
        int morphs = 0;
        for (std::size_t node = 0; node < model.Nodes().size(); ++node) {
            if (!whole.Nodes()[node].mesh) {
                continue;
            }
            const Mesh& expected = *whole.Nodes()[node].mesh;
            const Mesh& mesh = *model.Nodes()[node].mesh;
            SCOPED_TRACE(file + " " + model.Nodes()[node].path);
            // What is known of it before it is read again.
            const std::span<const MeshPart> parts = mesh.Parts();
            // These go first because Vertices further down brings the data back, and after that
            // they would no longer show what is known without it.
            EXPECT_EQ(mesh.VertexCount(), expected.VertexCount());
            EXPECT_TRUE(std::ranges::equal(mesh.MorphTargetNames(), expected.MorphTargetNames()));
            EXPECT_EQ(mesh.HasSkin(), expected.HasSkin());
            EXPECT_EQ(mesh.GetBounds().min, expected.GetBounds().min);
            EXPECT_EQ(mesh.GetBounds().max, expected.GetBounds().max);

            ASSERT_EQ(mesh.Vertices().size(), expected.Vertices().size());
            // The bytes must agree, so a difference in the last bit of a float fails too.
            EXPECT_TRUE(std::ranges::equal(std::as_bytes(mesh.Vertices()), std::as_bytes(expected.Vertices())));
            ASSERT_EQ(mesh.Indices().size(), expected.Indices().size());
            for (std::size_t i = 0; i < mesh.Indices().size(); ++i) {
                ASSERT_EQ(mesh.Indices()[i], expected.Indices()[i]);
            }
            ASSERT_EQ(mesh.Skin().size(), expected.Skin().size());
            EXPECT_TRUE(std::ranges::equal(std::as_bytes(mesh.Skin()), std::as_bytes(expected.Skin())));
            ASSERT_EQ(mesh.MorphTargets().size(), expected.MorphTargets().size());
            for (std::size_t target = 0; target < mesh.MorphTargets().size(); ++target) {
                const auto& shifts = mesh.MorphTargets()[target].shifts;
                const auto& wanted = expected.MorphTargets()[target].shifts;
                ASSERT_EQ(shifts.size(), wanted.size());
                for (std::size_t i = 0; i < shifts.size(); ++i) {
                    ASSERT_EQ(shifts[i].vertex, wanted[i].vertex);
                    ASSERT_EQ(shifts[i].position, wanted[i].position);
                    ASSERT_EQ(shifts[i].normal, wanted[i].normal);
                }
            }
            // Parts that a caller held while it was read are still there.
            EXPECT_EQ(mesh.Parts().data(), parts.data());
            skins += mesh.HasSkin() ? 1 : 0;
            morphs += mesh.MorphTargets().empty() ? 0 : 1;
        }
        // Each file must bring at least one skin or morph target, or those comparisons would have
        // run over nothing.
        EXPECT_GT(skins + morphs, 0);
    }
}

TEST_F(RenderAssets, AMeshWhoseFileCannotBeReadAgainNamesItWhenUsed) {
    const std::string model = Assets::ReadBytes("models/room/coin.glb");
    WriteAsset("changing.glb", model);
    const auto read = Assets::Load<Model>("changing.glb");
    // The loaded model still holds its nodes, but its meshes have to go back to a file now cut to
    // 100 bytes.
    WriteAsset("changing.glb", model.substr(0, 100));
    const auto found = std::ranges::find_if(read->Nodes(), [](const ModelNode& node) { return node.mesh != nullptr; });
    ASSERT_NE(found, read->Nodes().end());
    EXPECT_THAT([&] { found->mesh->Vertices(); },
                testing::ThrowsMessage<AssetError>(testing::StartsWith("changing.glb")));
}

MeshData Quad() {
    MeshData data;
    data.geometry.AddQuad({Vertex{.position = {0, 0, 0}}, Vertex{.position = {1, 0, 0}}, Vertex{.position = {1, 1, 0}},
                           Vertex{.position = {0, 1, 0}}});
    data.parts = {{.firstVertex = 0, .vertexCount = 4, .firstIndex = 0, .indexCount = 6}};
    return data;
}

TEST(MeshReading, ThreadsThatAskForALetGoMeshAtOnceReadItOnceAndSeeTheSameVertices) {
    Mesh mesh(Quad());
    std::atomic<int> reads = 0;
    mesh.LetGoUntilUsed("quad", [&] {
        ++reads;
        // Holds the first read open long enough for the other threads to ask while it runs. With
        // an instant reader, a second read begun at the same time would seldom show in the count.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Quad();
    });
    std::array<std::span<const PackedVertex>, 4> seen;
    std::vector<std::thread> threads;
    for (auto& vertices : seen) {
        // Each thread writes a slot of its own, and the slots are read only after the joins, so
        // they need no lock.
        threads.emplace_back([&] { vertices = mesh.Vertices(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(reads, 1);
    for (const auto& vertices : seen) {
        // Equal addresses show that the threads were given one shared copy, not equal copies.
        EXPECT_EQ(vertices.data(), mesh.Vertices().data());
        EXPECT_EQ(vertices.size(), 4u);
    }
    EXPECT_EQ(mesh.Vertices()[2].position, Vector3(1, 1, 0));
}

/// 256 quads that follow three joints, one morph target: enough triangles for the skin to be clustered by joint.
MeshData SkinnedSheet() {
    MeshData data;
    for (int quad = 0; quad < 256; ++quad) {
        // Sixteen quads a row: quad 17 starts at (1, 1).
        const Vector3 corner(quad % 16, quad / 16, 0);
        data.geometry.AddQuad({Vertex{.position = corner}, Vertex{.position = corner + Vector3(1, 0, 0)},
                               Vertex{.position = corner + Vector3(1, 1, 0)},
                               Vertex{.position = corner + Vector3(0, 1, 0)}});
        for (int k = 0; k < 4; ++k) {
            // The four corners of a quad follow one joint with full weight, and the next quad
            // another: quad 25, with entries 100 to 103, follows joint 1.
            data.jointWeights.push_back({.joints = {quad % 3, 0, 0, 0}, .weights = {1, 0, 0, 0}});
        }
    }
    data.parts = {{.firstVertex = 0, .vertexCount = 1024, .firstIndex = 0, .indexCount = 1536}};
    data.morphTargets = {{.name = "Lift", .shifts = {{.vertex = 5, .position = {0, 0, 1}}}}};
    return data;
}

TEST(MeshReading, AMeshThatComesBackOtherThanItWasInAnyNumberNamesWhereItCameFromAndStaysLetGo) {
    Mesh same(SkinnedSheet());
    // This reader returns the same data, so the mesh comes back and yields its clusters; the
    // failures below then stem from the changes alone.
    same.LetGoUntilUsed("models/sheet.glb", SkinnedSheet);
    ASSERT_GT(same.Clusters(0).size(), 1u);

    // The pair type is written out so that the lambdas, which capture nothing, convert to plain
    // function pointers. Entry 100 follows joint 1 beforehand, so both 200 and 2 are real changes,
    // though 2 is a joint that the skin has.
    for (const auto& [change, alter] : std::initializer_list<std::pair<const char*, void (*)(MeshData&)>>{
             // Joints that the skin lacks would lead the clusters outside their arrays.
             {"a joint past the skin's", [](MeshData& data) { data.jointWeights[100].joints.x = 200; }},
             {"a joint within it", [](MeshData& data) { data.jointWeights[100].joints.x = 2; }},
             {"no skin", [](MeshData& data) { data.jointWeights.clear(); }},
             {"a vertex moved", [](MeshData& data) { data.geometry.vertices[7].position.z = 0.5f; }},
             {"a triangle turned",
              [](MeshData& data) { std::swap(data.geometry.indices[1], data.geometry.indices[2]); }},
             {"a morph shift", [](MeshData& data) { data.morphTargets[0].shifts[0].position.z = 2.0f; }},
             {"a part shorter", [](MeshData& data) { data.parts[0].indexCount -= 3; }},
             {"a morph target renamed", [](MeshData& data) { data.morphTargets[0].name = "Drop"; }},
         }) {
        SCOPED_TRACE(change);
        Mesh mesh(SkinnedSheet());
        mesh.LetGoUntilUsed("models/sheet.glb", [alter] {
            MeshData other = SkinnedSheet();
            alter(other);
            return other;
        });
        const auto named = testing::ThrowsMessage<AssetError>(
            testing::AllOf(testing::StartsWith("models/sheet.glb"), HasSubstr("changed since it was first read")));
        EXPECT_THAT([&] { mesh.Clusters(0); }, named);
        // A second call must fail as the first did: a failed read may not leave the rejected data
        // behind as if it were good.
        EXPECT_THAT([&] { mesh.Vertices(); }, named);
        EXPECT_EQ(mesh.VertexCount(), 1024u);
    }
}

TEST_F(RenderAssets, AModelFileWhoseSkinChangedAfterItWasReadNamesItselfWhenItsMeshesAreUsed) {
    const std::string model = Assets::ReadBytes("models/client/body.glb");
    WriteAsset("changing.glb", model);
    const auto read = Assets::Load<Model>("changing.glb");
    // Still a model that reads, but of joints that its skin lacks.
    WriteAsset("changing.glb", test::WithJointsRenumbered(model, 200));

    int changed = 0;
    for (const ModelNode& node : read->Nodes()) {
        if (!node.mesh || !node.mesh->HasSkin()) {
            continue;
        }
        // A mesh that does not throw is let pass, as long as at least one in the file does.
        try {
            for (std::size_t part = 0; part < node.mesh->Parts().size(); ++part) {
                node.mesh->Clusters(part);
            }
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(),
                        testing::StartsWith("changing.glb: the file has changed since it was first read"));
            ++changed;
        }
    }
    EXPECT_GT(changed, 0);
}

TEST_F(RenderAssets, ASpriteTakesItsBorderFromTheFileBesideIt) {
    WriteAsset("frame.png", Bitmap({20, 10}).EncodePng());
    // The numbers go left, bottom, right, top, and the file name has .sprite.json in place of
    // .png.
    WriteAsset("frame.sprite.json", R"({"border": [1, 2, 3, 4]})");
    const auto sprite = Assets::Load<Sprite>("frame.png");
    EXPECT_EQ(sprite->Size(), Vector2(20, 10));
    EXPECT_EQ(sprite->Border(), (SpriteBorder{.left = 1, .bottom = 2, .right = 3, .top = 4}));
}

TEST_F(RenderAssets, WithoutAContextPaintingDoesNothing) {
    RenderTexture canvas({4, 4});
    // Neither call may fail or leave a mark: the white is not kept, and the pixel reads as clear.
    canvas.Clear(kWhite);
    canvas.DrawTexture({{0, 0}, {4, 4}}, *Texture::White());
    EXPECT_EQ(canvas.ReadPixels().GetPixel(1, 1), kClear);
}

}  // namespace
}  // namespace engine
