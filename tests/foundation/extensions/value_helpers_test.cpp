/*
 * Checks equation solvers, curves, colours, small parsers and a callback cache against fixed
 * values, with no engine fixture behind them.
 */
#include <gmock/gmock.h>

#include "foundation/extensions/base_extension.h"
#include "foundation/extensions/bezier.h"
#include "foundation/extensions/callback_cache.h"
#include "foundation/extensions/color_extension.h"
#include "foundation/extensions/equations.h"
#include "foundation/extensions/vector2i.h"
#include "foundation/extensions/vector_extension.h"

namespace foundation {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;
using ::testing::UnorderedPointwise;
using Roots = std::vector<float>;

TEST(Equations, CubicsGiveEachRealRoot) {
    // Pointwise compares in order, so the order of the roots matters. A repeated root appears
    // once: 1, -4, 5, -2 stands for (x - 1)(x - 1)(x - 2) and gives 2 and 1.
    const std::pair<Roots, Roots> cases[] = {
        {CubicFunction::Solutions(2, -12, 22, -12), {1, 3, 2}}, {CubicFunction::Solutions(1, -4, 5, -2), {2, 1}},
        {CubicFunction::Solutions(1, 4, 5, 2), {-2, -1}},       {CubicFunction::Solutions(1, -3, 3, -1), {1}},
        {CubicFunction::Solutions(1, 0, 1, -2), {1}},
    };
    for (const auto& [found, expected] : cases) {
        EXPECT_THAT(found, Pointwise(FloatNear(1e-4f), expected));
    }
}

TEST(Equations, QuarticsGiveFourValues) {
    // Roots 1 to 4 lie evenly about 2.5, so shifting x by that much leaves just even powers. The
    // next case, with 5 in place of 4, keeps a linear term.
    EXPECT_THAT(QuadraticFunction::Solutions(1, -10, 35, -50, 24),
                UnorderedPointwise(FloatNear(1e-4f), Roots{1, 2, 3, 4}));
    EXPECT_THAT(QuadraticFunction::Solutions(1, -11, 41, -61, 30),
                UnorderedPointwise(FloatNear(1e-4f), Roots{1, 2, 3, 5}));
    // The two complex roots come back as NaN, so the result still has four values.
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, 0, 0, -1),
                ElementsAre(1, -1, ::testing::IsNan(), ::testing::IsNan()));
}

TEST(Curves, LeaveOutTheStartAndBendSideways) {
    const Vector3 start(0);
    const Vector3 end(4, 0, 0);
    // Two segments give the middle and the end, as the start is left out. The middle is moved 1
    // off the straight line.
    EXPECT_THAT(Bezier::GetQuadraticCurve(start, end, 1.0f, 2), ElementsAre(Vector3(2, -1, 0), end));
    EXPECT_THAT(Bezier::GetQuadraticCurve(end, end, 1.0f, 2), ElementsAre(end, end));
    // Halfway along, each control point weighs 3/8, so y is 2 * 4 * 3/8 = 3.
    EXPECT_EQ(Bezier::GetCubicCurve(start, end, {0, 4, 0}, {4, 4, 0}, 2)[0], Vector3(2, 3, 0));
}

TEST(Colours, AreMeasuredPackedAndShifted) {
    EXPECT_NEAR(ColorExtension::GetHue({1, 0, 1}), 300, 1e-3f);
    EXPECT_NEAR(Color32Extension::GetHue({0, 255, 0, 255}), 120, 1e-3f);
    EXPECT_EQ(ColorExtension::GetSaturation(engine::kWhite), 0);
    // Lightness is 0.75, so the spread of 0.25 between the channels is divided by 0.5.
    EXPECT_FLOAT_EQ(ColorExtension::GetSaturation({0.875f, 0.625f, 0.625f}), 0.5f);
    EXPECT_EQ(Color32Extension::ToUInt({1, 2, 3, 4}), 0x04010203u);
    // Red 0xFA plus 16 stops at FF, and alpha 04 is not shifted. The text puts alpha last, while
    // the packed number has it first.
    EXPECT_EQ(Color32Extension::ToHex(Color32Extension::Shift(Color32Extension::ToColor32(0x04FA0203), 16)),
              "#FF121304");
}

TEST(SmallValues, AreParsedAndScaled) {
    // A part that is no number counts as 0, but a third part makes the whole value zero.
    EXPECT_EQ(Vector2i(" 3  x"), Vector2i(3, 0));
    EXPECT_EQ(Vector2i("1 2 3"), Vector2i::zero);
    EXPECT_EQ(RectExtension::ScaleSizeBy({{0, 0}, {2, 4}}, 2), (engine::Rect{{-1, -2}, {3, 6}}));
    EXPECT_EQ(BaseExtension::ToVersion("1.2"), (BaseExtension::Version{1, 2, {}, {}}));
    // Too few parts, a letter, a negative part and too many parts are each refused.
    for (const char* text : {"1", "1.x", "1.-2", "1.2.3.4.5"}) {
        EXPECT_THROW(BaseExtension::ToVersion(text), engine::Error) << text;
    }
}

TEST(CallbackCaching, EachWaiterIsAnsweredOnceAndAnErrorKeepsTheKey) {
    CallbackCache<int> cache;
    int sum = 0;
    const CallbackCache<int>::Callback add = [&](int value) { sum += value > 0 ? value : throw engine::Error("no"); };
    cache.AddCallback("k", add);
    cache.AddCallback("k", add);
    // The throwing call uses up one of the two waiters and leaves the other under the key. That
    // one gets the 5, so the sum is 5 and not 10.
    EXPECT_THROW(cache.Call("k", 0), engine::Error);
    EXPECT_TRUE(cache.Call("k", 5));
    EXPECT_FALSE(cache.Call("k", 5));
    EXPECT_EQ(sum, 5);
}

}  // namespace
}  // namespace foundation
