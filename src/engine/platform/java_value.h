#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/errors.h"

namespace engine {

class JavaObject;

/// What Java would have thrown. The text begins with the name of its exception class.
class JavaError : public Error {
public:
    using Error::Error;
};

/// A reference to an object on either side of the bridge; may be null.
using JavaRef = std::shared_ptr<JavaObject>;
/// `String[]`, whose elements may be null.
using JavaStrings = std::vector<std::optional<std::string>>;
/// `int[]`.
using JavaInts = std::vector<int>;
/// `long[]`.
using JavaLongs = std::vector<std::int64_t>;
/// `byte[]`.
using JavaBytes = std::vector<std::uint8_t>;

/// An argument or a result that crosses the bridge. Nothing is converted: an `int` is no `long`, and no `float`.
class JavaValue {
public:
    using Held = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, JavaStrings, JavaInts,
                              JavaLongs, JavaBytes, JavaRef>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(const char* text) : _held(std::string(text)) {}
    JavaValue(std::string_view text) : _held(std::string(text)) {}
    JavaValue(const std::optional<std::string>& text) : _held(text ? Held(*text) : Held()) {}
    JavaValue(const std::vector<std::string>& texts) : _held(JavaStrings(texts.begin(), texts.end())) {}
    JavaValue(JavaRef object) : _held(object ? Held(std::move(object)) : Held()) {}

    template <class T>
        requires std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                 std::same_as<T, float> || std::same_as<T, std::string> || std::same_as<T, JavaStrings> ||
                 std::same_as<T, JavaInts> || std::same_as<T, JavaLongs> || std::same_as<T, JavaBytes>
    JavaValue(T value) : _held(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_held); }

    /// Whether Java would pass this as a `T`. Null fits every type but the primitive ones. `T` is one of the held
    /// types, `std::optional<std::string>`, or a class with `static bool Accepts(const JavaValue&)` that is
    /// constructed from the value.
    template <class T>
    bool Fits() const {
        if constexpr (requires { T::Accepts(*this); }) {
            return T::Accepts(*this);
        } else if constexpr (std::same_as<T, std::optional<std::string>>) {
            return Fits<std::string>();
        } else {
            return std::holds_alternative<T>(_held) || (IsNull() && !std::is_arithmetic_v<T>);
        }
    }

    /// Null gives an empty `T`. Throws `JavaError` when the value does not fit.
    template <class T>
    T As() const {
        if constexpr (!std::is_void_v<T>) {
            if (!Fits<T>()) {
                throw JavaError("java.lang.ClassCastException: " + TypeName());
            }
            if constexpr (requires { T::Accepts(*this); }) {
                return T(*this);
            } else if constexpr (std::same_as<T, std::optional<std::string>>) {
                return IsNull() ? T() : As<std::string>();
            } else {
                return IsNull() ? T() : std::get<T>(_held);
            }
        }
    }

    /// As Java spells it.
    std::string TypeName() const;
    /// As JSON text: a proxy is "callback", any other object the name of its class.
    std::string ToJson() const;

    bool operator==(const JavaValue&) const = default;

private:
    Held _held;
};

using JavaArguments = std::vector<JavaValue>;

/// The arguments as the text of a JSON array.
std::string ToJson(const JavaArguments& arguments);

}  // namespace engine
