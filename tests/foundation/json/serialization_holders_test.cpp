/*
 * Tests the holders that keep a value as JSON text or under a type tag. Loaded reads a
 * JSONSerializedValue the way an asset would and returns the value inside. The other tests carry
 * field differences from one boxed object to another and check that a SerializedValue refuses what
 * does not match its tag.
 */
#include "foundation/build/inspector_attributes.h"
#include "foundation/json/json_serialized_value.h"
#include "foundation/json/serialize_utility.h"
#include "foundation/json/serialized_value.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using Holders = test::EngineTest;

struct Furniture {
    static void Describe(engine::TypeBuilder<Furniture>& type) {
        type.Field("place", &Furniture::place).Mark(OverrideAttribute());
        type.Field("price", &Furniture::price);
    }

    engine::Vector2 place{};
    int price = 0;
};

struct Chair : Furniture {
    static void Describe(engine::TypeBuilder<Chair>& type) {
        type.Base<Furniture>();
        type.Field("legs", &Chair::legs).Mark(OverrideAttribute());
    }

    int legs = 4;
};

JsonValue Loaded(std::string_view text) {
    return engine::DataNode::Parse("test", text).As<JSONSerializedValue>().Value();
}

TEST_F(Holders, AValueComesBackAsItsNamedType) {
    // The type is looked up by its qualified name, which works only once it is registered.
    engine::TypeRegistry::Add<Chair>();
    EXPECT_EQ(Loaded(R"({"json": "[1,2]", "type": "int[]"})").As<std::vector<int>>(), (std::vector{1, 2}));
    EXPECT_EQ(Loaded(R"({"json": "{\"legs\":3}", "type": "foundation.Chair"})").As<Chair>().legs, 3);
    EXPECT_EQ(Loaded(R"({"json": "1.5"})").As<float>(), 1.5f);
    EXPECT_TRUE(Loaded("{}").IsNull());
    EXPECT_THROW(Loaded(R"({"json": "1", "type": "Ghost"})"), engine::AssetError);
}

TEST_F(Holders, MarkedDifferencesCarryOverToAnotherObject) {
    const engine::Boxed target = Chair();
    // The chairs differ in place, price and legs, but price lacks the mark, so two differences
    // remain. The derived type's field comes first, which makes differences[1] the place.
    const auto differences = SerializeUtility::DiffFields(Chair(), Chair{{{1, 2}, 99}, 3}, &typeid(OverrideAttribute));
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].field, "legs");
    differences[1].ApplyValue(target);
    // Text that is no integer leaves the field alone. As differences[0] is not applied either,
    // legs keeps its 4.
    SerializedField{"legs", "\"many\""}.ApplyValue(target);
    EXPECT_EQ(target.As<Chair>().place, engine::Vector2(1, 2));
    EXPECT_EQ(target.As<Chair>().legs, 4);
}

TEST_F(Holders, ATaggedValueKeepsToItsTag) {
    SerializedValue value(engine::Vector3(1, 2, 3), "offset");
    EXPECT_EQ(value.parameterType, SerializedType::Vector3);
    EXPECT_THROW(value.SetValue(1), engine::InvalidCastError);
    // The refused SetValue has left the old vector intact.
    EXPECT_EQ(value.Value().As<engine::Vector3>().z, 3);
    EXPECT_THROW(SerializedValue(SerializedType::Rect, "enum"), engine::KeyNotFoundError);
    // Changing the tag does not convert the value: it reads as null until one of the new type is
    // set.
    value.parameterType = SerializedType::Gradient;
    EXPECT_TRUE(value.Value().IsNull());
}

}  // namespace
}  // namespace foundation
