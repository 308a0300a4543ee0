/*
 * Answers the advertising request through the main loop and takes the product name from the
 * project settings.
 */
#include "engine/platform/device.h"

#include "engine/assets/project_settings.h"
#include "engine/core/main_loop.h"

namespace engine {

void Device::RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentifier&)> onAnswer) {
    // The backend is asked when the posted task runs, not at the request.
    MainLoop::Post([onAnswer = std::move(onAnswer)] { onAnswer(Backend().AdvertisingId()); });
}

const std::string& Device::ProductName() {
    return ProjectSettings::Get().productName;
}

}  // namespace engine
