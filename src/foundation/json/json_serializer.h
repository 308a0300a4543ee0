#pragma once

#include <string>

#include "foundation/json/json_value.h"

namespace foundation {

/// Writes any described value as JSON without white space. A map's keys are written as values, so only texts among
/// them are quoted.
class JSONSerializer {
public:
    /// Makes the next `Serialize` write enumerations by name. For the main thread.
    static inline bool SerializeEnumAsString = false;

    /// An `InvalidOperationError` for a value that contains itself.
    static std::string Serialize(const engine::Type& type, const void* value);

    template <class T>
    static std::string Serialize(const T& obj) {
        return Serialize(engine::TypeOf<T>(), &obj);
    }

private:
    /// A value that belongs to someone else. Null has no address.
    struct View {
        const engine::Type* type;
        void* address;
    };

    /// What an optional, a pointer, a handle or a box holds.
    static View Unwrap(View value);

    void SerializeValue(View wrapped);
    void SerializeComposite(View value);
    void SerializeEntries(View container);
    void SerializeRecord(View record);
    void SerializeInteger(View value);
    void SerializeEnum(View value);

    std::string _text;
    int _depth = 0;
};

}  // namespace foundation
