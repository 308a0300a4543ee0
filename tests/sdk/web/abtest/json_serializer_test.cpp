/*
 * Reads JSON into described records and writes them back, to pin how names are matched, which
 * conversions are accepted and which values are refused. Sample nests a Schedule and gives its
 * fields distinct defaults, so the output reveals whether a value was read, kept or rebuilt.
 */
#include "sdk/web/abtest/json_serializer.h"

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/math/color.h"

namespace sdk {
namespace {

struct Schedule {
    static void Describe(engine::TypeBuilder<Schedule>& type) {
        type.Field("main", &Schedule::main);
        type.Field("value", &Schedule::value);
    }

    std::vector<int> main{1};
    float value = 0.1f;
};

struct Sample {
    static void Describe(engine::TypeBuilder<Sample>& type) {
        type.Field("count", &Sample::count);
        // Differs from the field above only in case. The input "Count" reaches this one and leaves
        // count at 1, so an exact match wins, while "ISON" still finds isOn.
        type.Field("Count", &Sample::otherCount);
        type.Field("isOn", &Sample::isOn);
        type.Field("schedule", &Sample::schedule);
        type.Field("tint", &Sample::tint);
    }

    int count = 1;
    int otherCount = 2;
    bool isOn = false;
    // Differs from Schedule's own defaults on purpose. After reading {"main": [3.0]} the value is
    // 0.1 and not 5, which shows that the nested record is built anew.
    Schedule schedule{.main = {8, 9}, .value = 5.0f};
    engine::Color tint;
};

TEST(ManifestMapping, MembersMatchByNameConvertAndReplaceNestedValuesWhole) {
    const JsonSerializer serializer({.convertsColors = true});
    const auto sample = serializer.ToRecord<Sample>(JsonObject::Parse(
        R"({"Count": "7", "ISON": "True", "unknown": {}, "schedule": {"main": [3.0]}, "tint": "#FF0000"})"));

    EXPECT_EQ(serializer.ToJson(sample).ToText(),
              R"({"count":1,"Count":7,"isOn":true,"schedule":{"main":[3],"value":0.1},)"
              R"("tint":{"r":1.0,"g":0.0,"b":0.0,"a":1.0}})");
}

TEST(ManifestMapping, ValuesThatDoNotFitAreRefused) {
    // The number 3000000000 is above the largest 32-bit int. The colour text fails only because
    // this serializer is made without convertsColors.
    for (const char* text : {R"({"count": null})", R"({"count": 3000000000})", R"({"count": 1e300})",
                             R"({"isOn": "maybe"})", R"({"schedule": 1})", R"({"schedule": {"main": {}}})",
                             R"({"schedule": {"value": "NaN"}})", R"({"tint": "#FF0000"})"}) {
        EXPECT_THROW(JsonSerializer().ToRecord<Sample>(JsonObject::Parse(text)), engine::FormatError) << text;
    }
}

}  // namespace
}  // namespace sdk
