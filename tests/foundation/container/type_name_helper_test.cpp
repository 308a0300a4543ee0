/*
 * Compares the display names of described types with the expected text, from keywords and generics
 * to nested types, arrays and boxed values.
 */
#include "foundation/container/type_name_helper.h"

#include <gmock/gmock.h>

// Sits in the global namespace, so even its full name has no prefix.
template <class T>
struct Crate {};

namespace stock {

template <class A, class B>
struct Pair {
    struct Inner {
        static void Describe(engine::TypeBuilder<Inner>& type) { type.template NestedIn<Pair>(); }
    };
};

// Marked as a generic parameter, so it leaves an empty place, as in `Pair<,>`, unless parameter
// names are asked for.
struct TItem {
    static void Describe(engine::TypeBuilder<TItem>& type) { type.GenericParameter(); }
};

// Poses as a two-dimensional int array. In a vector it reads `int[][,]`, with the outer array's
// brackets first.
struct Grid {
    static void Describe(engine::TypeBuilder<Grid>& type) { type.ArrayOf<int>(2); }
};

}  // namespace stock

namespace foundation {
namespace {

using namespace stock;

template <class T>
std::string Name(bool fullName = true, bool parameterNames = false) {
    return TypeNameHelper::GetTypeDisplayName<T>(fullName, parameterNames);
}

TEST(TypeNames, ReadAsTheyWouldBeWritten) {
    const std::pair<std::string, const char*> cases[] = {
        {Name<void>(), "void"},
        {Name<Crate<std::uint8_t>>(), "Crate<byte>"},
        {Name<Pair<std::string, Crate<Pair<int, bool>>>>(false), "Pair<string, Crate<Pair<int, bool>>>"},
        {Name<Pair<int, float>::Inner>(), "stock.Pair<int, float>+Inner"},
        {Name<Pair<int, float>::Inner>(false), "Inner"},
        {Name<Pair<TItem, TItem>>(), "stock.Pair<,>"},
        {Name<Pair<TItem, TItem>>(true, true), "stock.Pair<TItem, TItem>"},
        {Name<std::vector<Grid>>(), "int[][,]"},
        {*TypeNameHelper::GetTypeDisplayName(engine::Boxed(1.5)), "double"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // An empty box has no type to name.
    EXPECT_FALSE(TypeNameHelper::GetTypeDisplayName(engine::Boxed()));
}

}  // namespace
}  // namespace foundation
