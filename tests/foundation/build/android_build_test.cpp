/*
 * Checks the text that ends up in Android build files, and access to a described type's members by
 * name. Gradle lines are gathered in settings and then written into a template on disk, so the
 * template must exist before they are applied.
 */
#include "foundation/build/android_setting_utils.h"
#include "foundation/build/gradle_buld_settings.h"
#include "foundation/build/inspector_attributes.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;
using AndroidBuild = test::EngineTest;

struct Module {
    static void Describe(engine::TypeBuilder<Module>& type) {
        type.Operation("Repeat", &Module::Repeat);
        type.Property("Letter", &Module::letter);
        type.Constant("NAME", "module");
        type.Constant("LEVEL", 3);
    }

    std::string Repeat(int times) { return std::string(static_cast<std::size_t>(times), letter); }

    char letter = 'x';
};

TEST_F(AndroidBuild, GradleLinesPileUpAboveTheirMarkerOnce) {
    AndroidBuildSettings settings;
    // Lines are trimmed before they are compared, so " one " and "one" count as the same line and
    // are written once.
    settings.AddGradleElements(AndroidGradleTagType::Dependencies, {" one ", "two", "one"});
    settings.AddGradleElements(AndroidGradleTagType::Repositories, {"nowhere"});
    EXPECT_THROW(AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements()), engine::IoError);

    // The template has no marker for repositories, so "nowhere" is left out without an error. The
    // marker that is found stays in place below the new lines.
    WriteAsset(AndroidGradleUtilities::MainTemplateFilePath, "{\n**CUSTOMDEPENDENCIES**}");
    AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements());
    EXPECT_EQ(engine::Assets::ReadBytes(AndroidGradleUtilities::MainTemplateFilePath),
              "{\none\ntwo\n**CUSTOMDEPENDENCIES**}");
}

TEST_F(AndroidBuild, ManifestValuesOfDigitsAreEscaped) {
    AndroidManifestElement element{.contentFormat = "{1}={0}"};
    element.SetValues({});
    EXPECT_EQ(element.Content(), "{1}={0}");
    // The first value fills {0}, the right-hand side here. It consists of digits alone, so each
    // becomes an escape, while "a1" has a letter and stays as it is. One value for two places is a
    // format error.
    element.SetValues({"12", "a1"});
    EXPECT_EQ(element.Content(), "a1=\\u0031\\u0032");
    EXPECT_THROW(element.SetValues({"alone"}), engine::FormatError);
}

TEST_F(AndroidBuild, MembersAreReachedByName) {
    const engine::Boxed module = Module();
    EXPECT_EQ(std::any_cast<std::string>(AndroidSettingUtils::CallMethod(module, "Repeat", {2})), "xx");
    // Letter is a property, so calling it as a method gives an empty result and no exception.
    EXPECT_FALSE(AndroidSettingUtils::CallMethod(module, "Letter").has_value());
    EXPECT_TRUE(AndroidSettingUtils::HasProperty(module, "Letter"));
    EXPECT_THAT(EnumAttribute(engine::TypeOf<Module>()).ListForEnum(), ElementsAre("module", "3"));
}

}  // namespace
}  // namespace foundation
