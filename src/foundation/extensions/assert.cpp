/*
 * Turns a failed check into an AssertionException that carries the caller's source location. The
 * checks hand their expected and actual texts to Fail, which picks the message and calls Throw.
 * The origin is passed on explicitly, since a default taken in here would name this code instead
 * of the caller.
 */
#include "foundation/extensions/assert.h"

namespace foundation {

const std::string& AssertionException::StackTrace() const {
    // Built on first use and then kept; the built text is never empty, so emptiness means not yet
    // built.
    if (_stackTrace.empty()) {
        _stackTrace = ExceptionExtensions::GetStackTraceWithoutHiddenMethods(*this);
    }
    return _stackTrace;
}

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const AssertionException& e) {
    return fmt::format("{} at {}:{}\n", e.Origin().function_name(), e.Origin().file_name(), e.Origin().line());
}

void Assert::IsTrue(bool condition, const Message& message, Origin origin) {
    if (!condition) {
        Fail("true", "false", message, origin);
    }
}

void Assert::AreEquals(int actual, int expected, const Message& message, Origin origin) {
    if (actual != expected) {
        Fail(std::to_string(expected), std::to_string(actual), message, origin);
    }
}

void Assert::Throw(const std::string& message, Origin origin) {
    throw AssertionException(message, origin);
}

void Assert::Fail(std::string_view expected, std::string_view actual, const Message& message, Origin origin) {
    Throw(message.value_or(fmt::format("Assertion exception.\nExpected: '{}'\nBut was: '{}'", expected, actual)),
          origin);
}

}  // namespace foundation
