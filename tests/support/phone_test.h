#pragma once

#include "desktop/phone/phone.h"
#include "engine/platform/java_bridge.h"
#include "support/engine_test.h"

namespace test {

/// The fixture of a test that needs the simulated phone. It records every call over the Java bridge.
class PhoneTest : public EngineTest {
protected:
    /// `phoneSettings` overrides members of `SimulatedPhone`.
    explicit PhoneTest(const std::function<void(engine::ApplicationOptions&)>& configure = {},
                       std::string_view phoneSettings = "{}")
        : EngineTest(configure), phone(Prepare(phoneSettings)) {
        engine::JavaBridge::Current().OnCall.Subscribe([this](const engine::JavaCall& call) { calls.push_back(call); });
    }

    /// The arguments of each call of that method so far, as JSON arrays.
    std::vector<std::string> CallsOf(std::string_view method) const {
        std::vector<std::string> found;
        for (const engine::JavaCall& call : calls) {
            if (call.method == method) {
                found.push_back(engine::ToJson(call.arguments));
            }
        }
        return found;
    }

    std::vector<engine::JavaCall> calls;
    desktop::Phone phone;

private:
    desktop::PhoneOptions Prepare(std::string_view phoneSettings) const {
        OverrideSettings("SimulatedPhone", phoneSettings);
        return {};
    }
};

}  // namespace test
