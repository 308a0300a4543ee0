#pragma once

namespace game {

/// The types of the start-up, the saved progress and the device.
void RegisterProgressTypes();

}  // namespace game
