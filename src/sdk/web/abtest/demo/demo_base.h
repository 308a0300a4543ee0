#pragma once

#include "engine/scene/component.h"
#include "sdk/web/abtest/manifest_server_settings.h"

namespace sdk::AbTest::Demo {

/// Stands in for real analytics: writes each event to the log.
class AnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
};

/// The base of the components that show how a game starts the A/B service and reads its records.
class DemoBase : public engine::Component {
protected:
    /// Starts the service for the project "test", and calls `LogRecords` when it is ready.
    void StartService(ManifestServerSettings& settings);

    static void LogCamera(int position, int x);
    static void LogControl(bool tap);

private:
    virtual void LogRecords() const = 0;
};

}  // namespace sdk::AbTest::Demo
