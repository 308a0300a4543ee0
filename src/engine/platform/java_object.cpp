/*
 * Finds methods and fields by name, and picks among overloads by trying each on the arguments.
 */
#include "engine/platform/java_object.h"

#include <fmt/ranges.h>

namespace engine {

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    for (auto [overload, end] = _methods.equal_range(method); overload != end; ++overload) {
        // An empty result means that the arguments do not fit. A void method returns an empty
        // `JavaValue` instead, which ends the search.
        if (auto result = overload->second(arguments)) {
            return *std::move(result);
        }
    }
    // Only the message needs the types, so they are gathered after every overload has declined.
    std::vector<std::string> types;
    for (const JavaValue& argument : arguments) {
        types.push_back(argument.TypeName());
    }
    throw JavaError(fmt::format("java.lang.NoSuchMethodError: {}.{}({})", _className, method, fmt::join(types, ", ")));
}

JavaValue JavaObject::ReadField(std::string_view field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end()) {
        throw JavaError(fmt::format("java.lang.NoSuchFieldError: {}.{}", _className, field));
    }
    return found->second;
}

}  // namespace engine
