#include "engine/render/masked_texture.h"

#include <cmath>
#include <future>
#include <optional>

#include "engine/render/render_texture.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

class MaskedTextures : public test::DrawingTest {
protected:
    /// A picture of `side` pixels and its mip maps, all of `colour` but for `spot` at (5, 6) of the largest.
    static std::future<std::vector<MaskedTexture::Colour>> Levels(int side, Pixel colour,
                                                                  std::optional<Pixel> spot = {}) {
        std::vector<Bitmap> levels;
        for (; side >= 1; side /= 2) {
            Bitmap& level = levels.emplace_back(PixelSize{side, side});
            std::ranges::fill(level.Pixels(), colour);
        }
        if (spot) {
            levels.front().At(5, 6) = *spot;
        }
        std::promise<std::vector<MaskedTexture::Colour>> made;
        made.set_value(MaskedTexture::KeptColour(std::move(levels)));
        return made.get_future();
    }

    /// What the device holds of `texture` at the mip map `side` pixels a side, drawn texel for pixel.
    static Bitmap Seen(const Texture& texture, int side) {
        RenderTexture copy({side, side});
        copy.DrawTexture({{0, 0}, Vector2(static_cast<float>(side))}, texture);
        return copy.ReadPixels();
    }
};

TEST_F(MaskedTextures, AStampChangesTheAlphaAloneInEveryLevelAndTheDeviceGetsEachChange) {
    constexpr Pixel kColour{40, 200, 90, 0};
    constexpr Pixel kSpot{10, 20, 30, 0};
    MaskedTexture masked({8, 8}, Levels(8, kColour, kSpot));
    masked.Stamp({{0, 0}, {4, 8}}, *Texture::White());
    EXPECT_EQ(Seen(masked, 8).At(1, 1), (Pixel{40, 200, 90, 255}));
    EXPECT_EQ(Seen(masked, 8).At(6, 1), kColour);
    EXPECT_EQ(Seen(masked, 4).At(1, 3).a, 255);
    EXPECT_EQ(Seen(masked, 4).At(2, 3).a, 0);

    // Once the device has the texture, it is handed what changes after.
    masked.Stamp({{4, 0}, {8, 8}}, *Texture::White(), kWhite.WithAlpha(0.5f));
    EXPECT_EQ(Seen(masked, 8).At(6, 1).a, 128);
    EXPECT_EQ(Seen(masked, 2).At(1, 0).a, 128);
    // Read back with straight alpha: the spot's own colour, where the rest is the picture's.
    EXPECT_EQ(Seen(masked, 8).At(5, 6).a, 128);
    EXPECT_LT(Seen(masked, 8).At(5, 6).g, 50);
    EXPECT_EQ(masked.ReadPixels().At(5, 6), (Pixel{10, 20, 30, 128}));
    EXPECT_EQ(masked.ReadPixels().At(6, 1), (Pixel{40, 200, 90, 128}));

    masked.Clear();
    EXPECT_EQ(Seen(masked, 8).At(1, 1), kColour);
    EXPECT_EQ(masked.ReadPixels().At(1, 1), kColour);
}

TEST_F(MaskedTextures, StampsCoverEachLevelAsTheDeviceDrawsThem) {
    // A soft round brush, stamped twice where the two overlap, at places and sizes that fall between pixels.
    Bitmap round({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float distance = glm::length(Vector2(x, y) + 0.5f - Vector2(32.0f)) / 32.0f;
            round.SetPixel(x, y, kWhite.WithAlpha(std::clamp(1.2f - distance, 0.0f, 1.0f)));
        }
    }
    const Texture brush(round, true);
    const std::array stamps{Rect{{10.3f, 20.6f}, {80.9f, 91.2f}}, Rect{{40.2f, 8.7f}, {75.5f, 44.0f}}};
    MaskedTexture masked({96, 96}, Levels(96, {128, 128, 128, 0}));
    for (const Rect& stamp : stamps) {
        masked.Stamp(stamp, brush);
    }

    for (int side = 96; side >= 1; side /= 2) {
        RenderTexture drawn({side, side});
        const float scale = static_cast<float>(side) / 96.0f;
        for (const Rect& stamp : stamps) {
            drawn.DrawTexture({stamp.min * scale, stamp.max * scale}, brush);
        }
        const Bitmap expected = drawn.ReadPixels();
        const Bitmap stamped = Seen(masked, side);
        int worst = 0;
        for (std::size_t pixel = 0; pixel < expected.Pixels().size(); ++pixel) {
            worst = std::max(worst, std::abs(expected.Pixels()[pixel].a - stamped.Pixels()[pixel].a));
        }
        EXPECT_LE(worst, 1) << "at " << side << " pixels a side";
    }
}

}  // namespace
}  // namespace engine
