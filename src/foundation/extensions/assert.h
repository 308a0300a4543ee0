#pragma once

#include <optional>
#include <source_location>
#include <string>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/reflect/type_builder.h"

namespace foundation {

class AssertionException : public engine::Error {
public:
    explicit AssertionException(const std::string& message,
                                std::source_location origin = std::source_location::current())
        : Error(message), _origin(origin) {}

    const std::source_location& Origin() const { return _origin; }
    const std::string& StackTrace() const;

private:
    std::source_location _origin;
    mutable std::string _stackTrace;
};

namespace ExceptionExtensions {

/// The frame that asserted, and none of `Assert` itself. Standard C++20 cannot see further up the stack.
std::string GetStackTraceWithoutHiddenMethods(const AssertionException& e);

}  // namespace ExceptionExtensions

/// Checks that hold in every build. Each throws `AssertionException`, with `message` in place of its own text.
class Assert {
public:
    using Message = std::optional<std::string>;
    using Origin = std::source_location;

    static void IsTrue(bool condition, const Message& message = {}, Origin origin = Origin::current());
    static void AreEquals(int actual, int expected, const Message& message = {}, Origin origin = Origin::current());
    [[noreturn]] static void Throw(const std::string& message, Origin origin = Origin::current());

    /// For pointers, handles and optionals.
    static void IsNull(const auto& obj, const Message& message = {}, Origin origin = Origin::current()) {
        if (obj) {
            Fail("null", TextOf(*obj), message, origin);
        }
    }

    static void IsNotNull(const auto& obj, const Message& message = {}, Origin origin = Origin::current()) {
        if (!obj) {
            Fail("not null", "null", message, origin);
        }
    }

private:
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", value);
        } else {
            return engine::TypeOf<T>().FullName();
        }
    }

    [[noreturn]] static void Fail(std::string_view expected, std::string_view actual, const Message& message,
                                  Origin origin);
};

}  // namespace foundation
