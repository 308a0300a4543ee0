/*
 * Converts date-times, animation curves and key frames to JSON objects and back, and looks up the
 * converter for a type or for a type name. The serializer asks by type, while the parser asks by
 * type and also by the "__type" name inside an object it has read. Both lookups share one
 * template, which tries the converters in turn and gives null if none accepts the key. The read
 * side pulls named entries out of the object and throws when one is absent.
 */
#include "foundation/json/json_converters.h"

#include "engine/core/errors.h"
#include "engine/math/animation_curve.h"
#include "engine/math/scalar.h"
#include "foundation/extensions/date_time.h"
#include "foundation/extensions/number_text.h"

namespace foundation {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::TypeOf;

const JsonValue& Entry(const JsonObject& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        throw engine::FormatError("The entry '" + key + "' is missing");
    }
    return found->second;
}

/// Null counts as 0, and so does a word such as "Infinity", which the reader takes for null.
float NumberEntry(const JsonObject& object, const std::string& key) {
    const JsonValue& value = Entry(object, key);
    if (value.IsNull()) {
        return 0.0f;
    }
    // A number without a full stop arrives here as an `int`, so a key frame's 1 needs this branch
    // while 1.5 does not.
    if (const int* whole = value.TryAs<int>()) {
        return static_cast<float>(*whole);
    }
    const std::string* text = value.TryAs<std::string>();
    // A number in quotes is accepted as well. Text that is no number falls through to `As<float>`,
    // which throws.
    const std::optional<float> parsed = text != nullptr ? ParseNumber<float>(*text) : std::nullopt;
    return parsed ? *parsed : value.As<float>();
}

const JSONCustomConverter* FindConverter(const auto& key) {
    // Built on the first call and kept until the program ends, so callers may hold the pointer
    // without owning it. Being a template, the function has one set per key type: lookups by type
    // and by name return different objects, so don't compare their pointers.
    static const JSONDateTimeConverter dateTime;
    static const JSONAnimationCurveConverter curve;
    static const JSONKeyFrameConverter keyFrame;
    for (const JSONCustomConverter* each : std::array<const JSONCustomConverter*, 3>{&dateTime, &curve, &keyFrame}) {
        if (each->IsCanBeDeserialized(key)) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace

JSONDateTimeConverter::JSONDateTimeConverter() : JSONCustomConverter("DateTime", TypeOf<engine::DateTime>()) {}

JsonObject JSONDateTimeConverter::Serialize(const JsonValue& obj) const {
    // The "__type" entry is what leads the parser back to this converter; without it the object
    // would stay a plain dictionary.
    return {{kJsonTypeKey, "DateTime"}, {"iso", ToIsoText(obj.As<engine::DateTime>())}};
}

JsonValue JSONDateTimeConverter::Deserialize(const JsonObject& obj) const {
    const std::string& text = Entry(obj, "iso").As<std::string>();
    const std::optional<engine::DateTime> moment = FromIsoText(text);
    if (!moment) {
        throw engine::FormatError("'" + text + "' is not a date and time");
    }
    return *moment;
}

JSONKeyFrameConverter::JSONKeyFrameConverter() : JSONCustomConverter("Keyframe", TypeOf<Keyframe>()) {}

JsonObject JSONKeyFrameConverter::Serialize(const JsonValue& obj) const {
    const Keyframe& key = obj.As<Keyframe>();
    return {
        {"inTangent", key.inTangent}, {"outTangent", key.outTangent},     {"inWeight", key.inWeight},
        {"outWeight", key.outWeight}, {"weightedMode", key.weightedMode}, {"time", key.time},
        {"value", key.value},
    };
}

JsonValue JSONKeyFrameConverter::Deserialize(const JsonObject& obj) const {
    return Keyframe{
        .time = NumberEntry(obj, "time"),
        .value = NumberEntry(obj, "value"),
        .inTangent = NumberEntry(obj, "inTangent"),
        .outTangent = NumberEntry(obj, "outTangent"),
        .inWeight = NumberEntry(obj, "inWeight"),
        .outWeight = NumberEntry(obj, "outWeight"),
        .weightedMode = static_cast<std::int16_t>(engine::RoundToInt(NumberEntry(obj, "weightedMode"))),
    };
}

JSONAnimationCurveConverter::JSONAnimationCurveConverter()
    : JSONCustomConverter("AnimationCurve", TypeOf<AnimationCurve>()) {}

JsonObject JSONAnimationCurveConverter::Serialize(const JsonValue& obj) const {
    // The keys go in as they are; the serializer then finds the key frame converter for each by
    // its type.
    return {{kJsonTypeKey, "AnimationCurve"}, {"keys", obj.As<AnimationCurve>().Keys()}};
}

JsonValue JSONAnimationCurveConverter::Deserialize(const JsonObject& obj) const {
    AnimationCurve curve;
    for (const JsonValue& key : Entry(obj, "keys").As<JsonArray>()) {
        // Key frames carry no "__type", so the parser has left them as plain objects, and the
        // converter is called directly here.
        curve.AddKey(JSONKeyFrameConverter().Deserialize(key.As<JsonObject>()).As<Keyframe>());
    }
    return curve;
}

const JSONCustomConverter* FindJsonConverter(const engine::Type& type) {
    return FindConverter(type);
}

const JSONCustomConverter* FindJsonConverter(std::string_view typeName) {
    return FindConverter(typeName);
}

}  // namespace foundation
