/*
 * Declares one record for the camera and control values, and the component that shows it.
 */
#pragma once

#include "sdk/web/abtest/demo/demo_base.h"

namespace sdk::AbTest::Demo::V1 {

struct GameTestData : AbTestRecord<GameTestData> {
    static void Describe(engine::TypeBuilder<GameTestData>& type);

    // The defaults that the game runs with when no manifest arrives.
    int CameraPosition = -1;
    int CameraX = 100;
    bool Tap = true;
};

/// Shows manifest version 1.
class DemoController final : public DemoBase {
public:
    static void Describe(engine::TypeBuilder<DemoController>& type) { type.Name("V1.DemoController"); }

private:
    void OnCreated() override;
    void LogRecords() const override;
};

}  // namespace sdk::AbTest::Demo::V1
