/*
 * Holds the outcome of a version 2 draw and applies it to the game's records: first the common
 * configuration, then the values of the player's group.
 */
#include "sdk/web/abtest/v2/ab_test_manifest.h"

#include "sdk/web/abtest/ab_test_service_utils.h"
#include "sdk/web/abtest/manifest_steps.h"

namespace sdk::AbTest::ApiClient::V2 {

void AbTestManifest::Describe(engine::TypeBuilder<AbTestManifest>& type) {
    type.Field("ETag", &AbTestManifest::ETag);
    type.Field("RemoteConfigVersion", &AbTestManifest::RemoteConfigVersion);
    type.Field("RemoteConfigData", &AbTestManifest::RemoteConfigData);
    type.Field("AbTestGroupName", &AbTestManifest::AbTestGroupName);
    type.Field("AbTestData", &AbTestManifest::AbTestData);
}

std::shared_ptr<AbTestManifest> AbTestManifest::CreateDefault() {
    auto manifest = std::make_shared<AbTestManifest>();
    manifest->AbTestGroupName = DefaultGroupName;
    return manifest;
}

std::string AbTestManifest::RemoteConfigAlias() const {
    // Version "7" gives "7_default", and a configuration without a version gives "_default". With
    // no configuration the alias is "hardcoded".
    return RemoteConfigData ? RemoteConfigVersion.value_or("") + "_default" : DefaultGroupName;
}

void AbTestManifest::PopulateTestsData(const AbTestRecords& testsData) const {
    // The main record acts as a switch: without it the other records are left alone too.
    if (testsData.count(MainTestDataKey) == 0) {
        return;
    }
    const JsonSerializerSettings settings = AbTestServiceUtils::CreateAdvancedJsonSerializerSettings();
    for (const auto& [key, record] : testsData) {
        FillRecord(record.get(), RemoteConfigData, settings);
        // This must come second: if the configuration sets a value to 5 and the group sets it to
        // 7, the record ends with 7.
        FillRecord(record.get(), AbTestData, settings);
    }
}

}  // namespace sdk::AbTest::ApiClient::V2
