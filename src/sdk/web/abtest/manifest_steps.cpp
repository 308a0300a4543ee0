/*
 * Implements the steps that the manifest clients share, from reading a test manifest and drawing a
 * member to filling records and reporting the result. The functions keep no state of their own,
 * and absent records or analytics are skipped so that callers need no checks.
 */
#include "sdk/web/abtest/manifest_steps.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace sdk::AbTest {

engine::Task<std::string> ReadTestManifestAsync(std::string assetPath, engine::CancellationToken cancellationToken) {
    constexpr double kPretendedLatencySeconds = 1.0;
    co_await engine::Delay(kPretendedLatencySeconds, cancellationToken);
    co_return engine::Assets::ReadBytes("resources/" + assetPath + ".json");
}

void LogManifestFailure(const std::exception& failure) {
    // A cancelled request is told apart by its exception type and is only a warning. Any other
    // failure is an error and is logged with its own message first.
    if (dynamic_cast<const engine::OperationCanceledError*>(&failure) != nullptr) {
        engine::Log::Warning("Failed to request AB Test manifest due to timeout. Return default manifest.");
    } else {
        engine::Log::Error(failure.what());
        engine::Log::Error("Failed to parse AB Test manifest. Return default manifest.");
    }
}

std::optional<JsonObject::Member> DrawMember(const JsonObject& object) {
    const std::vector<JsonObject::Member> members = object.Members();
    // An empty object is turned away first, as it offers no valid index to draw.
    return members.empty() ? std::nullopt : std::optional(members[engine::Random::IndexIn(members)]);
}

void FillRecord(IAbTestData* record, const JsonObject& values, JsonSerializerSettings settings) {
    if (record != nullptr) {
        // The cast to `void*` gives the start of the complete object, matching the type that
        // `RecordType()` describes.
        JsonSerializer(settings).Populate(values, record->RecordType(), dynamic_cast<void*>(record));
    }
}

void SendJoinEvent(IAnalyticsService* analytics, const std::string& test, const std::string& group, bool isDownloaded) {
    if (analytics != nullptr) {
        // `af_param_hc` is "1" when the default manifest had to stand in and "0" after a download.
        analytics->LogEvent(
            "ab_test_join",
            {{"af_param_test", test}, {"af_param_group", group}, {"af_param_hc", isDownloaded ? "0" : "1"}});
    }
}

}  // namespace sdk::AbTest
