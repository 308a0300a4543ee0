#pragma once

#include "engine/reflect/type_builder.h"
#include "sdk/web/abtest/json_object.h"

namespace sdk {

struct JsonSerializerSettings {
    /// Reads a colour also from a text, "#RRGGBB" or "#RRGGBBAA", and not only from its channels.
    bool convertsColors = false;
};

/// Maps JSON objects onto described records and back. Names match exactly or else in any letter case; members that
/// match no field are ignored, and fields that no member names keep their values. A nested object or array replaces
/// the field whole. A value that cannot be converted to its field's type throws `FormatError`.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings = {}) : _settings(settings) {}

    /// Does nothing for an object that is none.
    void Populate(const JsonObject& json, const engine::Type& type, void* record) const;

    template <class Record>
    Record ToRecord(const JsonObject& json) const {
        Record record;
        Populate(json, engine::TypeOf<Record>(), &record);
        return record;
    }

    /// Of a record or a map. A field that holds none is written as null.
    JsonObject ToJson(const engine::Type& type, const void* value) const;

    template <class Record>
    JsonObject ToJson(const Record& record) const {
        return ToJson(engine::TypeOf<Record>(), &record);
    }

private:
    JsonSerializerSettings _settings;
};

}  // namespace sdk
