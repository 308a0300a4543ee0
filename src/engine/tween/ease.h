#pragma once

#include "engine/reflect/type_builder.h"

namespace engine {

/// After `Linear`, each family comes as In, Out, InOut.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

void DescribeEnum(TypeBuilder<Ease>& type);

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Exactly 0 at `t` = 0 and 1 at `t` = 1. `overshoot` is the strength of Back and the amplitude of Elastic.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
