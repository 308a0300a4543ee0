#pragma once

#include "engine/reflect/type_builder.h"

namespace game {

/// What a stage asks to have highlighted.
enum class BlinkingPart { Brows, PimplesTop, PimplesBottom };

inline void DescribeEnum(engine::TypeBuilder<BlinkingPart>& type) {
    using enum BlinkingPart;
    type.Values({{"Brows", Brows}, {"PimplesTop", PimplesTop}, {"PimplesBottom", PimplesBottom}});
}

}  // namespace game
