/*
 * Turns linear progress into eased progress. Only the In curve of each family is written out;
 * `Eased` finds the family by arithmetic on the enum values and gets Out and InOut by mirroring,
 * so the order of `Ease` must not change.
 */
#include "engine/tween/ease.h"

#include <numbers>

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float SpringOut(float t, float amplitude) {
    constexpr float kPeriod = 0.3f;
    // `asin` needs an argument of at most 1. Its phase makes the curve start at 0: at `t` = 0 the
    // sine is -1 / amplitude, which leaves 1 - 1.
    amplitude = std::max(amplitude, 1.0f);
    return 1.0f + amplitude * std::exp2(-10.0f * t) * std::sin(t * 2.0f * kPi / kPeriod - std::asin(1.0f / amplitude));
}

/// A fall and three bounces, each half as long as the one before.
float BounceOut(float t) {
    // The fall is 1 wide and the bounces 1, 0.5 and 0.25, which makes 2.75. Each arc is 1 at both
    // ends; the first dips to 0.75 at x = 1.5.
    const float x = t * 2.75f;
    if (x < 1.0f) {
        return x * x;
    }
    const auto arc = [x](float middle, float halfWidth) {
        return 1.0f + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 2.0f) {
        return arc(1.5f, 0.5f);
    }
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float EaseIn(Ease family, float t, float overshoot) {
    switch (family) {
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InExpo:
            return std::exp2(10.0f * (t - 1.0f));
        case Ease::InBack:
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::InElastic:
            return 1.0f - SpringOut(1.0f - t, overshoot);
        // Meant for `InBounce`; `family` has to be an In value, or it would land here too.
        default:
            return 1.0f - BounceOut(1.0f - t);
    }
}

}  // namespace

void DescribeEnum(TypeBuilder<Ease>& type) {
    using enum Ease;
    // clang-format off
    type.Values({{"Linear", Linear},
                 {"InSine", InSine}, {"OutSine", OutSine}, {"InOutSine", InOutSine},
                 {"InQuad", InQuad}, {"OutQuad", OutQuad}, {"InOutQuad", InOutQuad},
                 {"InCubic", InCubic}, {"OutCubic", OutCubic}, {"InOutCubic", InOutCubic},
                 {"InExpo", InExpo}, {"OutExpo", OutExpo}, {"InOutExpo", InOutExpo},
                 {"InBack", InBack}, {"OutBack", OutBack}, {"InOutBack", InOutBack},
                 {"InElastic", InElastic}, {"OutElastic", OutElastic}, {"InOutElastic", InOutElastic},
                 {"InBounce", InBounce}, {"OutBounce", OutBounce}, {"InOutBounce", InOutBounce}});
    // clang-format on
}

float Eased(Ease ease, float t, float overshoot) {
    // The ends are settled here because not every curve meets them: `InExpo` would give 2^-10 at
    // 0.
    if (ease == Ease::Linear || !(t > 0.0f && t < 1.0f)) {
        return Clamp01(t);
    }
    // `InOutQuad` is 6: (6 - 1) % 3 = 2, and 6 - 2 = 4 is `InQuad`.
    const int direction = (static_cast<int>(ease) - 1) % 3;
    const auto in = [&](float x) {
        return EaseIn(static_cast<Ease>(static_cast<int>(ease) - direction), x, overshoot);
    };
    if (direction == 0) {
        return in(t);
    }
    if (direction == 1) {
        return 1.0f - in(1.0f - t);
    }
    // Two half-size copies meet at 0.5: `InOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

}  // namespace engine
