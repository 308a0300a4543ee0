#pragma once

#include <string>

#include "engine/reflect/type_builder.h"

namespace game {

struct SecureStoreSettings {
    static void Describe(engine::TypeBuilder<SecureStoreSettings>& type);

    /// 32 ASCII letters and digits. Changing it makes every player's saved progress unreadable.
    std::string passPhrase;
};

}  // namespace game
