#include "engine/render/bitmap.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// A bitmap of one row or column of reds, with the other channels as in the first pixel.
Bitmap Reds(PixelSize size, std::vector<int> reds) {
    Bitmap bitmap(size);
    for (std::size_t i = 0; i < reds.size(); ++i) {
        bitmap.Pixels()[i] = Pixel(reds[i], 10, 20, 255);
    }
    return bitmap;
}

std::vector<int> RedsOf(const Bitmap& bitmap) {
    std::vector<int> reds;
    for (const Pixel& pixel : bitmap.Pixels()) {
        reds.push_back(pixel.r);
    }
    return reds;
}

TEST(Bitmap, HalvingAveragesTheAreaThatEachPixelCovers) {
    struct Case {
        PixelSize size;
        std::vector<int> reds;
        PixelSize halvedSize;
        std::vector<int> halvedReds;
    };
    const Case cases[] = {
        {{1, 1}, {77}, {1, 1}, {77}},
        {{2, 2}, {0, 100, 200, 255}, {1, 1}, {139}},
        {{4, 2}, {0, 100, 40, 40, 200, 255, 40, 40}, {2, 1}, {139, 40}},
        {{3, 1}, {0, 90, 255}, {1, 1}, {115}},
        // Each of the two covers two and a half.
        {{5, 1}, {0, 0, 100, 200, 200}, {2, 1}, {20, 180}},
        {{1, 5}, {0, 0, 100, 200, 200}, {1, 2}, {20, 180}},
    };
    for (const Case& test : cases) {
        const Bitmap halved = Reds(test.size, test.reds).Halved();
        EXPECT_EQ(halved.Size(), test.halvedSize) << test.size.width << "x" << test.size.height;
        EXPECT_EQ(RedsOf(halved), test.halvedReds) << test.size.width << "x" << test.size.height;
        EXPECT_EQ(halved.At(0, 0), Pixel(halved.At(0, 0).r, 10, 20, 255));
    }
}

}  // namespace
}  // namespace engine
