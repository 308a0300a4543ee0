/*
 * Pins down what the JSON codec accepts, what it writes and how it fails. Most tests send text
 * through Rewritten, which reads it as a given type and writes the result again, so one string
 * comparison covers both directions. Damaged input has three outcomes: it reads as null, it leaves
 * a default in place, or it throws, depending on the damage and the target type.
 */
#include <gmock/gmock.h>

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "foundation/extensions/date_time.h"
#include "foundation/extensions/guid.h"
#include "foundation/json/json_convert.h"

namespace foundation {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

// The values 1 and 2 share no bits, so a list of both names gives 3, which has no name of its own.
enum class Finish { Matte = 1, Gloss = 2 };

void DescribeEnum(engine::TypeBuilder<Finish>& type) {
    type.Values({{"Matte", Finish::Matte}, {"Gloss", Finish::Gloss}});
}

// Covers the kinds of field that are treated differently. An empty optional or pointer is left out
// when writing, and the field marked NonPublic is neither written nor read.
struct Order {
    static void Describe(engine::TypeBuilder<Order>& type) {
        type.Field("n", &Order::n);
        type.Field("f", &Order::f);
        type.Field("s", &Order::s);
        type.Field("small", &Order::small);
        type.Field("next", &Order::next);
        type.Field("secret", &Order::secret).Mark(NonPublic());
    }

    int n = 1;
    float f = 0;
    std::optional<std::string> s;
    std::int16_t small = 4;
    std::shared_ptr<Order> next;
    int secret = 0;
};

template <class T>
std::string Rewritten(std::string_view json) {
    // The result is passed on unopened, so a text that yields nothing is written as null.
    return Json::Serialize(Json::Deserialize<T>(json));
}

TEST(JsonCodec, UntypedTextReadsLeniently) {
    // A repeated key keeps its first position but takes the last value, and text after the value
    // is ignored. Without a decimal point, 12345678901 and 1e5 give 0, while 1.0e5 gives 100000.
    // Stray commas are skipped and an unclosed string ends with the text, but an unclosed array or
    // an unknown word turns the whole result into null.
    const std::pair<const char*, const char*> cases[] = {
        {R"( {"b": 1.5, "a": [2, true, null], "b": "x"} rest)", R"({"b":"x","a":[2,true,null]})"},
        {"[12345678901, 1e5, 1.0e5, -3]", "[0,0,100000,-3]"},
        {"[,1,,2,]", "[1,2]"},
        {"{1:2}", R"({"1":2})"},
        {R"("a\q\/b)", R"("a/b")"},
        {R"("\u00e9\ud83d\ude00\ud83d\n")", R"("\u00e9\ud83d\ude00\ud83d\n")"},
        {"  ", "null"},
        {"[:]", "null"},
        {"[1,2", "null"},
        {"[maybe]", "null"},
        {R"({"a" 1})", "null"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Rewritten<JsonValue>(text), expected) << text;
    }
}

TEST(JsonCodec, RecordsTakeOnlyValuesOfTheirFieldsType) {
    // A mismatched value leaves the default: the string "7" does not reach n, and the number 9
    // does not reach the 16-bit small. An integer is accepted for a float, and the unknown zz is
    // skipped.
    EXPECT_EQ(Rewritten<Order>(R"({"n":"7","f":2,"zz":[1],"small":9,"next":{"s":"x","n":null}})"),
              R"({"n":1,"f":2,"small":4,"next":{"n":1,"f":0,"s":"x","small":4}})");
    EXPECT_EQ(Json::Deserialize<Order>(R"({"secret":5})")->secret, 0);
    EXPECT_EQ(Rewritten<engine::Vector2>(R"({"y":2})"), R"({"x":0,"y":2})");
    // A missing brace gives no object at all, not a partly filled one.
    EXPECT_FALSE(Json::Deserialize<Order>(R"({"n":1)"));
}

TEST(JsonCodec, ScalarsFollowTheirTargetType) {
    // Here the target decides how a number is read, so 1e5 is 100000, unlike in untyped text.
    // Numbers outside the target's range become 0 and do not wrap around.
    EXPECT_EQ(Rewritten<std::vector<double>>("[1e5,1e20,0.1,-x]"), "[100000,1E+20,0.1,0]");
    EXPECT_EQ(Rewritten<std::vector<std::uint8_t>>("[255,256,-1]"), "[255,0,0]");
    EXPECT_EQ(Rewritten<std::uint64_t>("18446744073709551615"), "18446744073709551615");
    EXPECT_EQ(Rewritten<std::vector<Finish>>(R"([1,"Gloss","Matte, Gloss","2"])"), "[1,2,3,2]");
    // Integer keys are read with or without quotes and written without them.
    EXPECT_EQ((Rewritten<std::map<int, std::string>>(R"({"1":"a",2:"b"})")), R"({1:"a",2:"b"})");
    EXPECT_EQ(Rewritten<Guid>(R"("0F8FAD5BD9CB469FA16570867728950E")"), R"("0f8fad5b-d9cb-469f-a165-70867728950e")");
    EXPECT_EQ(Json::Serialize(JsonArray{0.1f, 'c', "é\"\\/"}), R"([0.1,"c","\u00e9\"\\/"])");
    EXPECT_EQ(Json::Deserialize<std::string>(R"("\u00e9\ud83d\ude00")"), "é😀");
}

TEST(JsonCodec, EnumNamesAreWrittenForOneCallOnly) {
    JSONSerializer::SerializeEnumAsString = true;
    EXPECT_EQ(Json::Serialize(Finish::Gloss), R"("Gloss")");
    // The flag holds for a single call, so it must be set again before each call that should write
    // names.
    EXPECT_EQ(Json::Serialize(Finish::Gloss), "2");
}

TEST(JsonCodec, ConvertersCarryMomentsAndCurves) {
    const engine::DateTime moment = sys_days(2025y / 3 / 4) + 5h + 7s;
    const std::string text = Json::Serialize(moment + 300ms);
    EXPECT_EQ(text, R"({"__type":"DateTime","iso":"2025-03-04T05:00:07Z"})");
    // Writing drops the 300 ms, so the moment read back equals the whole second.
    EXPECT_EQ(Json::Deserialize<std::vector<engine::DateTime>>("[" + text + "]"), std::vector{moment});

    engine::AnimationCurve curve;
    curve.AddKey({1, 2, 3, 4, 0.5f, 0.25f, 3});
    curve.AddKey({0.5f, -1});
    EXPECT_EQ(Json::Deserialize<engine::AnimationCurve>(Json::Serialize(curve))->Keys(), curve.Keys());
    EXPECT_TRUE(Json::Deserialize<JsonValue>(Json::Serialize(curve.Keys()[0]))->TryAs<JsonObject>());

    // A stepped key's infinite tangents are written as words that read as null, and come back as 0.
    engine::AnimationCurve stepped;
    stepped.AddKey({.time = 1, .value = 2, .inTangent = INFINITY, .outTangent = -INFINITY});
    EXPECT_THAT(Json::Deserialize<engine::AnimationCurve>(Json::Serialize(stepped))->Keys(),
                ElementsAre(engine::Keyframe{.time = 1, .value = 2}));
}

TEST(JsonCodec, WhatCannotBeMappedIsAnError) {
    for (const char* text : {"", R"("\u12)", R"("\u12zz")", R"({"__type":"DateTime"})"}) {
        EXPECT_THROW(Json::Deserialize<JsonValue>(text), engine::FormatError) << text;
    }
    // List elements are stricter than record fields: a value of the wrong type throws and is not
    // skipped.
    for (const char* text : {R"(["1"])", "[null]", "true"}) {
        EXPECT_THROW(Json::Deserialize<std::vector<int>>(text), engine::InvalidCastError) << text;
    }
    EXPECT_THROW(Json::Deserialize<Finish>(R"("gloss")"), engine::ArgumentError);
    EXPECT_THROW(Json::Deserialize<Guid>(R"("12")"), engine::FormatError);
    EXPECT_THROW((Json::Deserialize<std::map<int, int>>(R"({"a":1})")), engine::FormatError);
}

TEST(JsonCodec, EndlessNestingIsAnErrorBothWays) {
    // The nesting limit has to stop the reader before a million levels can exhaust the stack.
    EXPECT_THROW(Json::Deserialize<JsonValue>(std::string(1'000'000, '[')), engine::FormatError);

    const auto order = std::make_shared<Order>();
    order->next = order;
    EXPECT_THROW(Json::Serialize(order), engine::InvalidOperationError);
    // The order owns itself through next; without this reset its count would never reach zero and
    // it would leak.
    order->next.reset();
}

}  // namespace
}  // namespace foundation
