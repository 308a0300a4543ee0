/*
 * Runs the service with one record that holds the camera and control values together, and logs it
 * once the service is ready.
 */
#include "sdk/web/abtest/demo/demo_v1.h"

#include "sdk/web/abtest/ab_test_service.h"
#include "sdk/web/abtest/legacy/v1.h"

namespace sdk::AbTest::Demo::V1 {

void GameTestData::Describe(engine::TypeBuilder<GameTestData>& type) {
    type.Field("camera_pos", &GameTestData::CameraPosition);
    type.Field("camera_x", &GameTestData::CameraX);
    type.Field("tap", &GameTestData::Tap);
}

void DemoController::OnCreated() {
    ApiClient::V1::AbTestServiceSettings settings;
    // No key is given here, so `LogRecords` finds the record by its type.
    settings.SetTestData(std::make_shared<GameTestData>());
    StartService(settings);
}

void DemoController::LogRecords() const {
    const auto data = AbTestService::Instance().GetTestData<GameTestData>();
    LogCamera(data->CameraPosition, data->CameraX);
    LogControl(data->Tap);
}

}  // namespace sdk::AbTest::Demo::V1
