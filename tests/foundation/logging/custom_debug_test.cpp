/*
 * Checks that CustomDebug writes its messages in a development build and does nothing in a release
 * build. Costly counts its own formatting, which shows whether a suppressed call still spends time
 * on building text.
 */
#include "foundation/logging/custom_debug.h"

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

/// Counts how often it is turned into text.
struct Costly {
    int* formats;
};

}  // namespace
}  // namespace foundation

// The object arrives as const, so the count is kept through its pointer. The text is always 7.
template <>
struct fmt::formatter<foundation::Costly> : fmt::formatter<int> {
    auto format(const foundation::Costly& costly, fmt::format_context& context) const {
        ++*costly.formats;
        return fmt::formatter<int>::format(7, context);
    }
};

namespace foundation {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct SdkLogger : test::EngineTest {
    SdkLogger() : EngineTest(test::DevelopmentBuild) {}
};

TEST_F(SdkLogger, WritesEachLevelInADevelopmentBuild) {
    int formats = 0;
    const engine::SceneObject& owner = engine::Scene::Create("Owner");
    CustomDebug::Log(Costly{&formats});
    CustomDebug::LogWarning("careful", &owner);
    // The indexes pick the arguments: {1} is 2 and {0} is 3, giving "2 of 3".
    CustomDebug::LogErrorFormat("{1} of {0}", 3, 2);
    EXPECT_EQ(formats, 1);
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("7"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("careful (in " + owner.Path() + ")"));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("2 of 3"));
}

using SdkLoggerInRelease = test::EngineTest;

// EngineTest without the DevelopmentBuild argument stands for a release build here.
TEST_F(SdkLoggerInRelease, NeitherWritesNorFormats) {
    int formats = 0;
    CustomDebug::LogError(Costly{&formats});
    CustomDebug::LogWarningFormat("{}", Costly{&formats});
    EXPECT_EQ(formats, 0);
    EXPECT_THAT(LogLines(), IsEmpty());
}

}  // namespace
}  // namespace foundation
