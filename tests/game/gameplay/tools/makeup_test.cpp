#include <set>

#include "engine/render/bitmap.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/gameplay/tools/makeup_layer_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Makeup = test::EngineTest;

int ColumnPaintedAt(float u) {
    TextureGrid grid(10);
    grid.PutToGrid(u, 0.0f);
    return static_cast<int>(std::ranges::max_element(grid.Grid()) - grid.Grid().begin());
}

TEST(PaintGrid, CoordinatesLandInTheirColumnOrTheNearest) {
    for (auto [u, column] :
         {std::pair{0.0f, 0}, {0.12f, 0}, {0.16f, 1}, {0.96f, 9}, {1.0f, 9}, {1.5f, 9}, {-3.0f, 0}}) {
        EXPECT_EQ(ColumnPaintedAt(u), column) << "u = " << u;
    }
}

TEST(PaintGrid, ATextureMarksTheCellsOfItsMoreThanHalfOpaquePixels) {
    constexpr int kSide = 8;
    engine::Bitmap picture({kSide, kSide});
    std::vector<std::pair<int, int>> coloured;
    // A row that runs on into the next one, and a lone pixel.
    for (const auto [x, y] : {std::pair{5, 0}, {6, 0}, {7, 0}, {0, 1}, {1, 1}, {6, 4}}) {
        picture.SetPixel(x, y, engine::kWhite);
        coloured.emplace_back(x, y);
    }
    picture.SetPixel(6, 4, engine::Color(1.0f, 1.0f, 1.0f, 128.0f / 255.0f));
    picture.SetPixel(3, 4, engine::Color(1.0f, 1.0f, 1.0f, 127.0f / 255.0f));
    picture.SetPixel(3, 6, engine::Color(1.0f, 1.0f, 1.0f, 0.2f));

    TextureGrid read(4);
    read.ReadFromTexture(engine::Texture(picture));
    TextureGrid expected(4);
    for (const auto [x, y] : coloured) {
        expected.PutToGrid(y * kSide + x, kSide);
    }
    EXPECT_EQ(read.Grid(), expected.Grid());
    EXPECT_EQ(ColouredPixels(engine::Texture(engine::Bitmap({kSide, kSide}))).runs.size(), 0u);
}

TEST_F(Makeup, NothingIsDealtTwiceWithinACycle) {
    UniqueRandomizer randomizer(3);
    for (int cycle = 0; cycle < 20; ++cycle) {
        const std::set drawn{randomizer.GetUniqueRandomIndex(), randomizer.GetUniqueRandomIndex(),
                             randomizer.GetUniqueRandomIndex()};
        EXPECT_THAT(drawn, ::testing::ElementsAre(0, 1, 2));
    }
}

TEST_F(Makeup, ProgressIsThePaintedShareOfTheColouredCellsAndFinishedLayersShowWhole) {
    engine::Bitmap twoSpots({10, 10});
    twoSpots.SetPixel(2, 8, engine::kWhite);
    twoSpots.SetPixel(7, 3, engine::kWhite);
    WriteAsset("spots.png", twoSpots.EncodePng());
    OverrideSettings("MakeupPicker", R"({"eyeLiners": ["spots.png"]})");
    const auto makeup = engine::Assets::LoadSettings<MakeupLayerController>();
    const auto face = engine::Assets::Load<engine::Material>("materials/face.json");
    using enum MakeupLayerController::Layers;

    makeup->GenerateMakeUp(CharType::Regular);
    // Until painting begins, no layer shows, and none takes room on the device.
    EXPECT_EQ(face->GetInt("_ActiveLayer"), 0);
    for (const char* layer : {"_EyeShadeTex", "_EyeLinerTex", "_LipstickTex"}) {
        EXPECT_EQ(face->GetTexture(layer), nullptr) << layer;
    }
    makeup->SwitchToLayer(Eyeliner, std::array{Lipstick});
    EXPECT_EQ(face->GetTexture("_EyeShadeTex"), nullptr);
    EXPECT_NE(face->GetTexture("_EyeLinerTex"), nullptr);
    EXPECT_NE(face->GetTexture("_LipstickTex"), nullptr);
    EXPECT_EQ(makeup->UpdateProgress(0.8f, 0.2f), 0.0f);
    EXPECT_EQ(makeup->UpdateProgress(0.2f, 0.8f), 0.5f);
    EXPECT_EQ(makeup->UpdateProgress(0.2f, 0.8f), 0.5f);
    EXPECT_EQ(face->GetInt("_ActiveLayer"), 2);
    EXPECT_EQ(face->GetInt("_LipstickEnabled"), 1);

    makeup->GenerateMakeUp(CharType::Regular);
    EXPECT_EQ(face->GetInt("_LipstickEnabled"), 0);
    EXPECT_EQ(face->GetTexture("_LipstickTex"), nullptr);
}

}  // namespace
}  // namespace game
