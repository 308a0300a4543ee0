/*
 * Draws the same picture twice on equal canvases, once from a texture that is given as white with
 * varying cover and once from one that holds full colour, and asks for the same pixels without
 * tolerance. One test writes cover into part of a texture; the other compares mip levels that the
 * texture makes for itself with levels worked out here.
 */
#include "engine/render/coverage_texture.h"

#include "engine/render/render_texture.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using CoverageTextureTest = test::DrawingTest;

TEST_F(CoverageTextureTest, DrawsExactlyAsAWhiteColourTextureWithItsCoverAsAlpha) {
    constexpr PixelSize kSize{13, 7};
    std::vector<std::uint8_t> cover;
    Bitmap white(kSize);
    for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x) {
            // Neighbours differ clearly, which shows a wrong row length or offset: (1, 0) gives
            // 37, (0, 1) gives 91 and (12, 6) gives 990 % 256 = 222.
            const auto alpha = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
            cover.push_back(alpha);
            white.At(x, y) = {255, 255, 255, alpha};
        }
    }
    // Written at an odd place and width, among transparent texels.
    CoverageTexture coverage(PixelSize{32, 16});
    coverage.WritePixels(3, 5, kSize, cover);
    Bitmap placed({32, 16});
    for (int y = 0; y < kSize.height; ++y) {
        for (int x = 0; x < kSize.width; ++x) {
            placed.At(x + 3, y + 5) = white.At(x, y);
        }
    }
    const Texture colour(placed);
    // The block starts at (3, 5), so texel (4, 5) of the 32 wide texture holds the block's second
    // value, 37.
    EXPECT_EQ(coverage.ReadPixels().Pixels()[5 * 32 + 4].a, cover[1]);

    // Scaled up and off the pixel grid, so that each drawn pixel blends several texels.
    const auto drawn = [](const Texture& texture, Color tint) {
        RenderTexture canvas(PixelSize{71, 43});
        canvas.Clear(Color(0.2f, 0.4f, 0.6f, 1.0f));
        canvas.DrawTexture({{1.3f, 2.7f}, {69.1f, 40.2f}}, texture, tint);
        return canvas.ReadPixels();
    };
    for (const Color tint : {kWhite, Color(0.9f, 0.3f, 0.5f, 0.7f)}) {
        const Bitmap fromCover = drawn(coverage, tint);
        const Bitmap fromColour = drawn(colour, tint);
        EXPECT_TRUE(std::ranges::equal(fromCover.Pixels(), fromColour.Pixels(), [](const Pixel& a, const Pixel& b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        }));
    }
}

TEST_F(CoverageTextureTest, AWhitePictureWithMipMapsDrawsExactlyAsItsLevelsInColour) {
    // Cover in stripes, so that the levels differ; the levels premultiplied, as the device takes a picture.
    Bitmap white({64, 32});
    Bitmap premultiplied(white.Size());
    for (int y = 0; y < white.Height(); ++y) {
        for (int x = 0; x < white.Width(); ++x) {
            // Odd stripes grow with x: at (5, 0), 5 / 3 is 1, which is odd, so the alpha is 20.
            // The largest, 63 * 4 = 252, still fits a byte.
            const auto alpha = static_cast<std::uint8_t>((x / 3 + y) % 2 == 0 ? 255 : x * 4);
            white.At(x, y) = {255, 255, 255, alpha};
            // White multiplied by its alpha is the alpha itself in every channel.
            premultiplied.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    std::vector<Bitmap> levels{premultiplied};
    // Goes on until both sides are 1, so 64 x 32 yields seven levels, the last two 2 x 1 and 1 x
    // 1.
    while (levels.back().Width() > 1 || levels.back().Height() > 1) {
        levels.push_back(levels.back().Halved());
    }
    // This one works out its levels itself from the plain picture, while the other is given them
    // ready made.
    const Texture cover(white, /*hasMipMaps=*/true);
    const std::shared_ptr<Texture> colour = Texture::FromLevels(levels);

    // Larger and far smaller than it is, each off the pixel grid.
    for (const Rect area : {Rect{{0.4f, 1.6f}, {70.3f, 41.9f}}, Rect{{2.2f, 3.7f}, {13.9f, 9.1f}}}) {
        const auto drawn = [&](const Texture& texture) {
            RenderTexture canvas(PixelSize{71, 43});
            canvas.Clear(Color(0.2f, 0.4f, 0.6f, 1.0f));
            canvas.DrawTexture(area, texture, Color(0.9f, 0.3f, 0.5f, 0.8f));
            return canvas.ReadPixels();
        };
        const Bitmap fromCover = drawn(cover);
        const Bitmap fromColour = drawn(*colour);
        EXPECT_TRUE(std::ranges::equal(fromCover.Pixels(), fromColour.Pixels())) << "to " << area.max.x;
    }
}

}  // namespace
}  // namespace engine
