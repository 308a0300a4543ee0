#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The base of every error that our own code raises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The call is not valid in the object's current state.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class ObjectDisposedError : public InvalidOperationError {
public:
    explicit ObjectDisposedError(const std::string& objectName)
        : InvalidOperationError("Cannot access a disposed object: " + objectName) {}
};

/// A handle was used while empty, or after its target was destroyed.
class DeadHandleError : public Error {
public:
    using Error::Error;
};

class InvalidCastError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

class NotSupportedError : public Error {
public:
    using Error::Error;
};

class NotImplementedError : public Error {
public:
    NotImplementedError() : Error("The method or operation is not implemented.") {}
};

/// A text does not have the form that its reader expects.
class FormatError : public Error {
public:
    using Error::Error;
};

class IoError : public Error {
public:
    using Error::Error;
};

class OperationCanceledError : public Error {
public:
    OperationCanceledError() : Error("The operation was canceled.") {}
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameter) : ArgumentError("Missing argument: " + parameter) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const std::string& parameter)
        : ArgumentError("Argument out of range: " + parameter) {}
};

/// A type's own check refuses the values it was given. The reader adds the file and the place.
class DataError : public Error {
public:
    using Error::Error;
};

/// A file that the game needs is missing or broken. Unlike every other error, it stops the program.
class AssetError : public Error {
public:
    AssetError(std::string_view file, std::string_view problem)
        : Error(std::string(file).append(": ").append(problem)) {}
};

}  // namespace engine
