#pragma once

#include "engine/core/errors.h"

namespace engine {

/// The base of a system that the application owns and that game code reaches through static functions. While the
/// one instance lives, those functions find it through `Current`.
template <class Derived>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }

    static Derived& Current() {
        if (_current == nullptr) {
            throw InvalidOperationError("The engine is not running");
        }
        return *static_cast<Derived*>(_current);
    }

private:
    friend Derived;

    Service() {
        if (_current != nullptr) {
            throw InvalidOperationError("The engine is already running");
        }
        _current = this;
    }
    ~Service() { _current = nullptr; }

    static inline Service* _current = nullptr;
};

}  // namespace engine
