#include <algorithm>
#include <set>

#include "engine/render/bitmap.h"
#include "engine/render/masked_texture.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/gameplay/tools/canvas.h"
#include "game/gameplay/tools/makeup_fold.h"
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
    constexpr int kSide = 32;
    engine::Bitmap picture({kSide, kSide});
    std::vector<std::pair<int, int>> coloured;
    const auto colour = [&](int x, int y) {
        picture.SetPixel(x, y, engine::kWhite);
        coloured.emplace_back(x, y);
    };
    // Runs across several cells, one that runs on into the next row, and a lone pixel.
    for (int x = 3; x < 29; ++x) {
        colour(x, 2);
    }
    for (int x = 20; x < kSide; ++x) {
        colour(x, 9);
    }
    for (int x = 0; x < 5; ++x) {
        colour(x, 10);
    }
    colour(17, 30);
    picture.SetPixel(6, 20, engine::Color(1.0f, 1.0f, 1.0f, 128.0f / 255.0f));
    coloured.emplace_back(6, 20);
    picture.SetPixel(3, 24, engine::Color(1.0f, 1.0f, 1.0f, 127.0f / 255.0f));
    picture.SetPixel(3, 26, engine::Color(1.0f, 1.0f, 1.0f, 0.2f));

    // Cells of many pixels, of two, and of less than one.
    for (const int cells : {3, 4, 7, 16, 17, 40}) {
        TextureGrid read(cells);
        read.ReadFromTexture(engine::Texture(picture));
        TextureGrid expected(cells);
        for (const auto [x, y] : coloured) {
            expected.PutToGrid(y * kSide + x, kSide);
        }
        EXPECT_EQ(read.Grid(), expected.Grid()) << cells << " cells";
    }
    EXPECT_EQ(ColouredPixels(engine::Texture(engine::Bitmap({kSide, kSide}))).runs.size(), 0u);
}

TEST_F(Makeup, TheCanvasOfItsOwnStartsClearAndShowsWhereItIsPainted) {
    Canvas::PaintInto(nullptr);
    const engine::Bitmap blank = Canvas::Texture()->ReadPixels();
    EXPECT_EQ(blank.Size(), (engine::PixelSize{Canvas::Resolution, Canvas::Resolution}));
    EXPECT_TRUE(std::ranges::all_of(blank.Pixels(), [](engine::Pixel pixel) { return pixel == engine::Pixel(0); }));

    Canvas::Draw({{100.0f, 200.0f}, {140.0f, 240.0f}}, *engine::Texture::White());
    const engine::Bitmap painted = Canvas::Texture()->ReadPixels();
    EXPECT_EQ(painted.At(120, 220), (engine::Pixel{0, 0, 0, 255}));
    EXPECT_EQ(painted.At(160, 220), engine::Pixel(0));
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
    const auto ownFace = face->GetTexture();
    // Until painting begins, the face shows its own picture alone.
    EXPECT_EQ(face->GetInt("_ActiveLayer"), 0);
    EXPECT_EQ(face->GetTexture("_PaintTex"), nullptr);
    makeup->SwitchToLayer(Eyeliner, std::array{Lipstick});
    EXPECT_NE(face->GetTexture(), ownFace);
    EXPECT_NE(face->GetTexture("_PaintTex"), nullptr);
    EXPECT_EQ(makeup->UpdateProgress(0.8f, 0.2f), 0.0f);
    EXPECT_EQ(makeup->UpdateProgress(0.2f, 0.8f), 0.5f);
    EXPECT_EQ(makeup->UpdateProgress(0.2f, 0.8f), 0.5f);
    EXPECT_EQ(face->GetInt("_ActiveLayer"), 2);
    EXPECT_EQ(face->GetInt("_LipstickEnabled"), 1);

    makeup->GenerateMakeUp(CharType::Regular);
    EXPECT_EQ(face->GetInt("_LipstickEnabled"), 0);
    EXPECT_EQ(face->GetTexture("_PaintTex"), nullptr);
}

TEST_F(Makeup, APaintStageThatWasPreparedShowsItsFoldWithoutLayingAnother) {
    engine::Bitmap spot({4, 4});
    spot.SetPixel(1, 1, engine::kWhite);
    for (const char* path : {"shade.png", "lips.png"}) {
        WriteAsset(path, spot.EncodePng());
    }
    OverrideSettings("MakeupPicker", R"({"eyeShades": ["shade.png"], "lipsticks": ["lips.png"]})");
    const auto makeup = engine::Assets::LoadSettings<MakeupLayerController>();
    const auto face = engine::Assets::Load<engine::Material>("materials/face.json");
    using enum MakeupLayerController::Layers;

    // The client comes in with the eye shadow as the active layer, and the lipstick's stage is prepared next.
    makeup->GenerateMakeUp(CharType::Regular);
    makeup->PrepareLayer(Lipstick, {});
    // Any look but the prepared one would read a picture again, and the eye shadow's can no longer be read.
    WriteAsset("shade.png", "not a picture");
    makeup->SwitchToLayer(Lipstick, {});
    EXPECT_EQ(face->GetInt("_ActiveLayer"), 3);
    ASSERT_NE(face->GetTexture("_PaintTex"), nullptr);
    // The pictures are laid on another thread, and read here once they are.
    EXPECT_NO_THROW(face->GetTexture()->ReadPixels());
    EXPECT_NO_THROW(face->GetTexture("_PaintTex")->ReadPixels());
}

/// A texel as the face's shader shows it: the face, then each layer over it, whole or `painted` if it is the active
/// one; and the lipstick's cover.
glm::vec4 AsLaidByTheShader(const std::array<engine::Pixel, 4>& texels, std::array<bool, 3> isWhole, int active,
                            float painted) {
    glm::vec3 colour = glm::vec3(texels[0]) / 255.0f;
    float lipstick = 0.0f;
    for (std::size_t layer = 0; layer < 3; ++layer) {
        const float shown = isWhole.at(layer) ? 1.0f : active == static_cast<int>(layer) + 1 ? painted : 0.0f;
        const glm::vec4 texel = glm::vec4(texels.at(layer + 1)) / 255.0f * shown;
        colour = colour * (1.0f - texel.a) + glm::vec3(texel);
        lipstick = layer == 2 ? texel.a : lipstick;
    }
    return {colour, lipstick};
}

/// As the shader reads what was laid together, with the mask at `painted`.
glm::vec4 AsShownLaid(const engine::Pixel& face, const engine::Pixel& paint, int active, float painted) {
    const glm::vec4 base = glm::vec4(face) / 255.0f;
    const glm::vec4 change = glm::vec4(paint) / 255.0f;
    const glm::vec3 colour =
        glm::vec3(base) + painted * (glm::vec3(change) * (255.0f / MakeupFold::kChangeScale) -
                                     static_cast<float>(MakeupFold::kNoChange) / MakeupFold::kChangeScale);
    return {colour, (1.0f - base.a) * (active == 3 ? painted : 1.0f)};
}

TEST(MakeupFold, TheLaidFaceShowsWhatTheLayersShowedInEachLevelAndOrderOfPainting) {
    // Texels where layers meet: soft over soft, an opaque line over shadow, lipstick alone, and nothing.
    const std::vector<std::array<engine::Pixel, 4>> texels{
        {engine::Pixel{230, 180, 160, 255}, {60, 20, 80, 128}, {10, 10, 30, 200}, {0, 0, 0, 0}},
        {engine::Pixel{200, 150, 140, 255}, {90, 40, 120, 160}, {20, 5, 40, 255}, {0, 0, 0, 0}},
        {engine::Pixel{240, 190, 170, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {150, 20, 40, 230}},
        {engine::Pixel{250, 200, 180, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // Two levels of two by two: the second holds the first texel, as a mip map would hold some mixture.
    std::array<MakeupFold::Levels, 4> pictures;
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        engine::Bitmap level({2, 2});
        for (std::size_t texel = 0; texel < texels.size(); ++texel) {
            level.Pixels()[texel] = texels[texel].at(picture);
        }
        engine::Bitmap smaller({1, 1});
        smaller.Pixels()[0] = texels[1].at(picture);
        pictures.at(picture) = {level, smaller};
    }
    const std::array<const MakeupFold::Levels*, 3> layers{&pictures[1], &pictures[2], &pictures[3]};

    struct Case {
        std::array<bool, 3> isWhole;
        int active;
    };
    // Nothing painted; the eye shadow under an eyeliner already painted; the lipstick over both; all whole.
    for (const auto [isWhole, active] :
         {Case{{false, false, false}, 0}, Case{{false, true, false}, 1}, Case{{true, true, false}, 3},
          Case{{false, false, true}, 2}, Case{{true, true, true}, 0}}) {
        const auto [face, paint] = MakeupFold::Lay(pictures[0], layers, isWhole, active);
        ASSERT_EQ(face.size(), 2u);
        ASSERT_EQ(paint.size(), active > 0 ? 2u : 0u);
        // The mask starts empty.
        EXPECT_TRUE(std::ranges::all_of(paint, [](const auto& level) {
            return std::ranges::all_of(level.Pixels(), [](const engine::Pixel& pixel) { return pixel.a == 0; });
        }));
        for (std::size_t level = 0; level < 2; ++level) {
            for (std::size_t texel = 0; texel < face[level].Pixels().size(); ++texel) {
                const std::size_t source = level == 0 ? texel : 1;
                for (const float painted : {0.0f, 0.4f, 1.0f}) {
                    const glm::vec4 expected = AsLaidByTheShader(texels[source], isWhole, active, painted);
                    const glm::vec4 shown =
                        AsShownLaid(face[level].Pixels()[texel],
                                    active > 0 ? paint[level].Pixels()[texel] : engine::Pixel{128, 128, 128, 0}, active,
                                    active > 0 ? painted : 0.0f);
                    for (int channel = 0; channel < 4; ++channel) {
                        // Half a step of 8 bits for the face, and half of the change's coarser steps.
                        EXPECT_NEAR(shown[channel], expected[channel], 0.5f / 255.0f + 0.5f / 127.0f)
                            << "active " << active << ", level " << level << ", texel " << texel << ", painted "
                            << painted << ", channel " << channel;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
