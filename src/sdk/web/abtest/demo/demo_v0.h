/*
 * Declares a small record for each test, with the key it is registered under and its default
 * values, and the component that shows them.
 */
#pragma once

#include "sdk/web/abtest/demo/demo_base.h"

namespace sdk::AbTest::Demo::V0 {

struct CameraTestData : AbTestRecord<CameraTestData> {
    static constexpr const char* Key = "test_camera";

    static void Describe(engine::TypeBuilder<CameraTestData>& type);

    // These values stay when no manifest arrives.
    int Position = -1;
    int X = 100;
};

struct ControlTestData : AbTestRecord<ControlTestData> {
    static constexpr const char* Key = "test_control";

    static void Describe(engine::TypeBuilder<ControlTestData>& type);

    bool Tap = true;
};

// Can be read through `Instance` without asking the service. Before the service has filled it,
// `IntValue` is the default 32, so an early reader gets a value and no exception.
struct SingletonTestData : AbTestRecord<SingletonTestData> {
    static constexpr const char* Key = "test_singleton";

    static void Describe(engine::TypeBuilder<SingletonTestData>& type);
    static const std::shared_ptr<SingletonTestData>& Instance();

    int IntValue = 32;
};

/// Shows manifest version 0, with a record for each test and a text resource in place of the server.
class DemoController final : public DemoBase {
public:
    static void Describe(engine::TypeBuilder<DemoController>& type) { type.Name("V0.DemoController"); }

private:
    void OnCreated() override;
    void LogRecords() const override;
};

}  // namespace sdk::AbTest::Demo::V0
