#pragma once

#include "sdk/web/abtest/ab_test_interfaces.h"
#include "sdk/web/abtest/json_serializer.h"

/// The steps that the clients of every manifest version take in the same way.
namespace sdk::AbTest {

inline constexpr const char* kDefaultTestManifest = "ab_manifest_test";

/// The text of "resources/<assetPath>.json", after a pause that stands in for the network.
engine::Task<std::string> ReadTestManifestAsync(std::string assetPath, engine::CancellationToken cancellationToken);

/// Says why a default or cached manifest is used: the time-out, or anything else.
void LogManifestFailure(const std::exception& failure);

/// The manifest that an earlier start saved, or the default one when that is broken. Null when none was saved.
template <class Manifest>
std::shared_ptr<Manifest> ReadSavedManifest(const JsonObject& saved) {
    try {
        return saved ? std::make_shared<Manifest>(JsonSerializer().ToRecord<Manifest>(saved)) : nullptr;
    } catch (const engine::FormatError& failure) {
        LogManifestFailure(failure);
        return Manifest::CreateDefault();
    }
}

/// Each member has the same chance. None when the object has no members.
std::optional<JsonObject::Member> DrawMember(const JsonObject& object);

/// Does nothing for values or a record that are none.
void FillRecord(IAbTestData* record, const JsonObject& values, JsonSerializerSettings settings);

/// Does nothing without an analytics service.
void SendJoinEvent(IAnalyticsService* analytics, const std::string& test, const std::string& group, bool isDownloaded);

}  // namespace sdk::AbTest
