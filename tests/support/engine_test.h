#pragma once

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/headless_engine.h"

namespace test {

/// The fixture of a test that needs the engine. A logged exception that the test does not take fails it.
class EngineTest : public ::testing::Test, public HeadlessEngine {
protected:
    using HeadlessEngine::HeadlessEngine;

    ~EngineTest() override {
        ShutDown();
        EXPECT_THAT(TakeLog(engine::LogLevel::Exception), ::testing::IsEmpty());
    }

    /// Reads `json` as a template file and puts a copy of it into the scene.
    engine::SceneObject& Spawn(std::string_view json) {
        const std::string path = "templates/spawned_" + std::to_string(_spawned++) + ".json";
        WriteAsset(path, json);
        return engine::Scene::Copy(engine::Assets::Load<engine::Template>(path)->Root());
    }

private:
    int _spawned = 0;
};

/// The options of a development build, for the constructor of a fixture.
inline void DevelopmentBuild(engine::ApplicationOptions& options) {
    options.isDevelopmentBuild = true;
}

}  // namespace test
