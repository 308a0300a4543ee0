#pragma once

namespace game {

void RegisterGameplayTypes();

}  // namespace game
