/*
 * Feeds rectangles to PixelPatches and checks what comes back: Begin names the target and empties
 * the collection, Add takes areas, and Rects merges them into at most the number asked for. Two
 * demands pull against each other, full cover of what was added and little area beyond it, so
 * neither one huge box nor a missed corner passes.
 */
#include "engine/render/pixel_patches.h"

#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

// Overlaps count once for each rectangle, so rectangles that lie over one another use up the share
// faster.
float AreaOf(std::span<const Rect> rects) {
    return std::accumulate(rects.begin(), rects.end(), 0.0f,
                           [](float sum, const Rect& rect) { return sum + rect.Size().x * rect.Size().y; });
}

// Samples at 0.5 past whole numbers: from 100 to 110 it tries 100.5 to 109.5, ten centres.
bool IsCovered(std::span<const Rect> rects, const Rect& area) {
    // Each pixel of the area, by its centre.
    for (float y = std::floor(area.min.y) + 0.5f; y < area.max.y; y += 1.0f) {
        for (float x = std::floor(area.min.x) + 0.5f; x < area.max.x; x += 1.0f) {
            if (std::ranges::none_of(rects, [&](const Rect& rect) { return rect.Contains({x, y}); })) {
                return false;
            }
        }
    }
    return true;
}

TEST(PixelPatches, CoverAllThatIsAddedWithFewRectanglesThatStayCloseToIt) {
    constexpr PixelSize kTarget{540, 960};
    const struct {
        std::string_view name;
        std::vector<Rect> areas;
        std::size_t most;
        /// Of the target, that the rectangles may cover at most.
        float share;
    } cases[] = {
        {"one", {Rect{{100, 100}, {110, 120}}}, 8, 0.001f},
        {"far apart", {Rect{{0, 0}, {5, 5}}, Rect{{530, 950}, {540, 960}}}, 8, 0.002f},
        // A ring, as the outline of a face makes, whose box would cover the middle.
        {"ring",
         {Rect{{100, 100}, {400, 120}}, Rect{{100, 780}, {400, 800}}, Rect{{100, 100}, {120, 800}},
          Rect{{380, 100}, {400, 800}}},
         8,
         0.15f},
        // A diagonal stroke of many small stamps, more than may be kept apart.
        {"diagonal", {}, 4, 0.3f},
        {"beyond the target", {Rect{{-50, -50}, {10, 10}}, Rect{{530, 100}, {600, 110}}}, 8, 0.002f},
    };
    for (const auto& [name, given, most, share] : cases) {
        SCOPED_TRACE(name);
        std::vector<Rect> areas = given;
        if (areas.empty()) {
            // The centres run from (50, 100) to (446, 793). One box around them would take over
            // half of the target, so the four rectangles must follow the stroke to stay within
            // 0.3.
            for (int step = 0; step < 100; ++step) {
                const Vector2 at(50.0f + 4.0f * static_cast<float>(step), 100.0f + 7.0f * static_cast<float>(step));
                areas.push_back(Rect::Around(at, Vector2(6.0f)));
            }
        }
        PixelPatches patches;
        patches.Begin(kTarget);
        EXPECT_TRUE(patches.IsEmpty());
        for (const Rect& area : areas) {
            patches.Add(area);
        }
        EXPECT_FALSE(patches.IsEmpty());
        const std::span<const Rect> rects = patches.Rects(most);
        EXPECT_LE(rects.size(), most);
        const Rect target{{}, Vector2(kTarget.width, kTarget.height)};
        for (const Rect& area : areas) {
            // Only the part inside the target must be covered: of (-50, -50) to (10, 10) that is
            // (0, 0) to (10, 10).
            EXPECT_TRUE(IsCovered(rects, area.Intersection(target)))
                << fmt::format("{} {} {} {}", area.min.x, area.min.y, area.max.x, area.max.y);
        }
        for (const Rect& rect : rects) {
            EXPECT_EQ(rect.Intersection(target), rect) << "within the target";
        }
        // For the ring, 0.15 of 540 by 960 is 77760 pixels, where its box of 300 by 700 has
        // 210000.
        EXPECT_LE(AreaOf(rects), share * target.Size().x * target.Size().y);
    }
}

TEST(PixelPatches, BeginForgetsWhatWasAdded) {
    PixelPatches patches;
    patches.Begin({64, 64});
    patches.Add(Rect{{0, 0}, {64, 64}});
    patches.Begin({64, 64});
    patches.Add(Rect{{0, 0}, {1, 1}});
    const std::span<const Rect> rects = patches.Rects(8);
    ASSERT_EQ(rects.size(), 1u);
    // One pixel grows to the whole tile it lies in.
    EXPECT_EQ(rects.front(), (Rect{{0, 0}, {float{PixelPatches::kTile}, float{PixelPatches::kTile}}}));
}

}  // namespace
}  // namespace engine
