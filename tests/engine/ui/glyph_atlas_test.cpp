/*
 * Fills a glyph atlas with large letters until it must grow, then with ever more sizes until it is
 * full at its greatest height.
 */
#include "engine/ui/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

using GlyphAtlasTest = test::DrawingTest;

TEST_F(GlyphAtlasTest, AFullAtlasGrowsUpToItsLargestAndItsLettersStayInside) {
    Font font("fonts/Quicksand-Bold.ttf");
    GlyphAtlas atlas(font);
    const int firstHeight = atlas.GetTexture().Height();
    // Large letters, so that each takes a good share of a row.
    const auto findAll = [&](float emPixels) {
        // A letter that finds no room has an empty box. The loop still goes on, so the texture
        // coordinates of the remaining letters are checked too.
        bool fits = true;
        for (char32_t code = 'A'; code <= 'Z'; ++code) {
            const GlyphAtlas::Glyph glyph = atlas.Find(code, emPixels, 0.0f);
            fits = fits && !glyph.box.IsEmpty();
            EXPECT_GE(glyph.uv.min.y, 0.0f);
            EXPECT_LE(glyph.uv.max.y, 1.0f);
        }
        return fits;
    };

    EXPECT_FALSE(findAll(200.0f));
    EXPECT_TRUE(atlas.ClearIfFull());
    EXPECT_EQ(atlas.GetTexture().Height(), 2 * firstHeight);
    EXPECT_TRUE(findAll(200.0f));
    EXPECT_FALSE(atlas.ClearIfFull());

    // Ever more sizes, until even the largest atlas is full.
    bool isLargestFull = false;
    for (float emPixels = 100.0f; !isLargestFull && emPixels < 240.0f; emPixels += 4.0f) {
        findAll(emPixels);
        const bool isLargest = atlas.GetTexture().Height() == 1024;
        // The height is read first because clearing may change it. ClearIfFull stands on the left
        // so that it runs at smaller heights too; otherwise the atlas would never grow.
        isLargestFull = atlas.ClearIfFull() && isLargest;
    }
    EXPECT_TRUE(isLargestFull);
    EXPECT_EQ(atlas.GetTexture().Height(), 1024);
}

}  // namespace
}  // namespace engine
