/*
 * Works out the choices that a settings editor offers for a text field. They come from a fixed
 * list, a static method or the constants of a class, and entries of mixed types are turned into
 * texts on the way.
 */
#include "foundation/build/inspector_attributes.h"

#include <fmt/format.h>

#include "engine/core/errors.h"

namespace foundation {
namespace {

// Tries the types one after another, calling itself with the rest. `any_cast` wants the exact
// type: an `int` of 42 gives "42", while a `long` matches nothing in `EntryText` and throws.
template <class First, class... Others>
std::string TextOf(const std::any& value) {
    if (const First* typed = std::any_cast<First>(&value)) {
        return fmt::format("{}", *typed);
    }
    if constexpr (sizeof...(Others) > 0) {
        return TextOf<Others...>(value);
    } else {
        throw engine::InvalidCastError("A list's entry must be a text or a number");
    }
}

std::string EntryText(const std::any& value) {
    return TextOf<std::string, std::string_view, const char*, int, float, double>(value);
}

}  // namespace

EnumAttribute::EnumAttribute(const std::vector<std::any>& list) {
    std::ranges::transform(list, std::back_inserter(listForEnum), EntryText);
}

std::vector<std::string> EnumAttribute::ListForEnum() const {
    if (listSourceClass == nullptr) {
        return listForEnum;
    }
    if (!listSourceMethod.empty()) {
        // The method is looked up at each call, not in the constructor, so a wrong name shows only
        // when the list is asked for.
        const auto method = listSourceClass->FindStaticMethod<std::vector<std::string>()>(listSourceMethod);
        if (method == nullptr) {
            throw engine::InvalidOperationError(listSourceClass->name + " has no list called " + listSourceMethod);
        }
        return method();
    }
    std::vector<std::string> constants;
    for (const engine::Member& member : listSourceClass->members) {
        if (member.kind == engine::Member::Kind::Constant) {
            // A constant belongs to no object, hence the null address. One that is neither a text
            // nor a number of the listed types throws.
            constants.push_back(EntryText(member.invoke(nullptr, {})));
        }
    }
    return constants;
}

}  // namespace foundation
