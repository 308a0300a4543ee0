/*
 * Registers three records under their keys, starts the service with a test manifest and logs what
 * the records hold once it is ready.
 */
#include "sdk/web/abtest/demo/demo_v0.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/web/abtest/ab_test_service.h"
#include "sdk/web/abtest/legacy/v0.h"

namespace sdk::AbTest::Demo::V0 {

void CameraTestData::Describe(engine::TypeBuilder<CameraTestData>& type) {
    type.Field("camera_pos", &CameraTestData::Position);
    type.Field("camera_x", &CameraTestData::X);
}

void ControlTestData::Describe(engine::TypeBuilder<ControlTestData>& type) {
    type.Field("tap", &ControlTestData::Tap);
}

void SingletonTestData::Describe(engine::TypeBuilder<SingletonTestData>& type) {
    type.Field("int_val", &SingletonTestData::IntValue);
}

const std::shared_ptr<SingletonTestData>& SingletonTestData::Instance() {
    // One object for the whole run: the service fills the very instance that is read through here,
    // so no lookup is needed.
    static const auto instance = std::make_shared<SingletonTestData>();
    return instance;
}

void DemoController::OnCreated() {
    // A local is enough, as `Initialize` needs the settings only while it runs. The records have
    // to be in the map before `StartService`.
    ApiClient::V0::AbTestServiceSettings settings(kDefaultTestManifest);
    AbTestRecords& records = *settings.TestsData();
    records[CameraTestData::Key] = std::make_shared<CameraTestData>();
    records[ControlTestData::Key] = std::make_shared<ControlTestData>();
    records[SingletonTestData::Key] = SingletonTestData::Instance();
    StartService(settings);
}

void DemoController::LogRecords() const {
    // Found by type alone, which is unambiguous because each type is registered once.
    const auto camera = AbTestService::Instance().GetTestData<CameraTestData>();
    LogCamera(camera->Position, camera->X);
    LogControl(AbTestService::Instance().GetTestData<ControlTestData>()->Tap);
    engine::Log::Info(fmt::format("Singleton: IntValue = {}", SingletonTestData::Instance()->IntValue));
}

}  // namespace sdk::AbTest::Demo::V0
