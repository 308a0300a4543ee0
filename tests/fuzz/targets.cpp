/*
 * Maps the name of each corpus folder to a function that feeds raw bytes to one reader and returns
 * whether it accepted them. Refused input comes back as false, while a failed round-trip check
 * leaves through Require as a std::logic_error. The JSON, preferences and manifest targets also
 * write out what they have read; the other two only read. The targets keep no state between calls.
 */
#include "fuzz/targets.h"

#include <stdexcept>

#include "engine/math/color.h"
#include "engine/platform/preference_file.h"
#include "game/screens/progress/time_packets.h"
#include "sdk/web/abtest/manifest_steps.h"
#include "sdk/web/abtest/v2/ab_test_manifest_model.h"
#include "sdk/web/privacy/user_storage_messages.h"
#include "sdk/web/privacy/user_storage_reply.h"

namespace fuzz {
namespace {

/// A field of each kind that the readers convert to.
struct Sample : sdk::AbTestRecord<Sample> {
    // The list named children holds Sample itself, so nested input takes the reader and the writer
    // through recursion.
    static void Describe(engine::TypeBuilder<Sample>& type) {
        type.Field("flag", &Sample::flag);
        type.Field("count", &Sample::count);
        type.Field("large", &Sample::large);
        type.Field("share", &Sample::share);
        type.Field("text", &Sample::text);
        type.Field("maybe", &Sample::maybe);
        type.Field("tint", &Sample::tint);
        type.Field("list", &Sample::list);
        type.Field("table", &Sample::table);
        type.Field("children", &Sample::children);
    }

    bool flag = false;
    int count = 0;
    std::int64_t large = 0;
    float share = 0.0f;
    std::string text;
    std::optional<int> maybe;
    engine::Color tint;
    std::vector<int> list;
    std::map<std::string, double> table;
    std::vector<Sample> children;
};

// Throws a standard exception, not an engine one, so the handlers in the targets cannot mistake a
// failed check for refused input.
void Require(bool holds, const char* otherwise) {
    if (!holds) {
        throw std::logic_error(otherwise);
    }
}

/// The codec may refuse a text with an error of ours, but must be able to write whatever it has read.
template <class T>
bool ReadsAndWrites(std::string_view bytes) {
    std::optional<T> value;
    try {
        value = foundation::Json::Deserialize<T>(bytes);
    } catch (const engine::Error&) {
        return false;
    }
    // Writing stays outside the try block: an engine::Error thrown here must escape, not count as
    // a refusal.
    return value && !foundation::Json::Serialize(*value).empty();
}

bool ReadJson(std::string_view bytes) {
    // Stored first so that both reads always run; joined directly with ||, an accepted first read
    // would skip the second.
    const bool isValue = ReadsAndWrites<foundation::JsonValue>(bytes);
    return ReadsAndWrites<Sample>(bytes) || isValue;
}

bool ReadPreferences(std::string_view bytes) {
    const std::optional<engine::PreferenceValues> values = engine::ParsePreferences(bytes);
    if (values) {
        const std::string saved = engine::FormatPreferences(*values);
        // Compares two saved texts, not the saved text with the input, so input in another layout
        // passes as long as saving it again changes nothing.
        const std::optional<engine::PreferenceValues> again = engine::ParsePreferences(saved);
        Require(again && engine::FormatPreferences(*again) == saved, "saving changed the preferences");
    }
    return values.has_value();
}

/// The whole road of a manifest: from the server, through the cache, into the game's record.
bool ReadManifest(std::string_view bytes) {
    using namespace sdk::AbTest::ApiClient::V2;
    try {
        const sdk::JsonSerializer serializer;
        const auto drawn = serializer.ToRecord<AbTestManifestModel>(sdk::JsonObject::Parse(bytes)).ToManifest();
        // Goes through text and back, so that the second record is built from what was written and
        // not from the objects in memory.
        const sdk::JsonObject saved = sdk::JsonObject::Parse(serializer.ToJson(*drawn).ToText());
        const auto cached = serializer.ToRecord<AbTestManifest>(saved);
        Require(cached.AbTestGroupName == drawn->AbTestGroupName, "the cache changed the group");
        // A FormatError from filling the sample also counts as a refusal, because this call is
        // still inside the try block.
        cached.PopulateTestsData({{AbTestManifest::MainTestDataKey, std::make_shared<Sample>()}});
        return true;
    } catch (const engine::FormatError&) {
        return false;
    }
}

bool ReadUserStorageReply(std::string_view bytes) {
    const bool isAcceptance = sdk::ReadReply<sdk::AcceptResponseMessage>(bytes).has_value();
    return sdk::ReadReply<sdk::CheckUserStateResponseMessage>(bytes) || isAcceptance;
}

bool ReadTimeAnswer(std::string_view bytes) {
    return game::UnixTimeIn(std::string(bytes)).has_value();
}

}  // namespace

const std::map<std::string, Target, std::less<>>& Targets() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The transparent std::less<> allows a lookup by string_view without making a string.
    static const std::map<std::string, Target, std::less<>> targets{
        {"json", ReadJson},
        {"preferences", ReadPreferences},
        {"manifest", ReadManifest},
        {"user_storage", ReadUserStorageReply},
        {"time_answer", ReadTimeAnswer},
    };
    return targets;
}

}  // namespace fuzz
