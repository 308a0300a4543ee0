/*
 * Holds the steps that the demos share: it completes the settings, starts the service and has the
 * derived class log its records if the service became ready.
 */
#include "sdk/web/abtest/demo/demo_base.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/web/abtest/ab_test_service.h"

namespace sdk::AbTest::Demo {

void AnalyticsService::LogEvent(const std::string& eventName, const Parameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters) {
        pairs.push_back(fmt::format("{} = '{}'", key, value));
    }
    // An event "start" with a parameter level of 3 gives: log event 'start' (level = '3'). Without
    // parameters the brackets are left out.
    const std::string details = pairs.empty() ? "" : fmt::format(" ({})", fmt::join(pairs, ", "));
    engine::Log::Info(fmt::format("log event '{}'{}", eventName, details));
}

void DemoBase::StartService(ManifestServerSettings& settings) {
    // The service may outlive this component's scene.
    static AnalyticsService analytics;
    settings.SetProjectName("test");
    settings.SetAnalyticsService(&analytics);
    const auto logWhenReady = [this] {
        if (AbTestService::Instance().IsReady()) {
            LogRecords();
        }
    };
    // The callback comes on a later frame and uses `this`, hence the `WhileAlive` around it.
    AbTestService::Instance().Initialize(settings, engine::WhileAlive(this, logWhenReady));
}

void DemoBase::LogCamera(int position, int x) {
    engine::Log::Info(fmt::format("Camera: Position = {}; X = {}", position, x));
}

void DemoBase::LogControl(bool tap) {
    engine::Log::Info(fmt::format("Control: Tap = {}", tap ? "True" : "False"));
}

}  // namespace sdk::AbTest::Demo
