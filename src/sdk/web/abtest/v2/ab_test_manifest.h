#pragma once

#include "sdk/web/abtest/ab_test_interfaces.h"

namespace sdk::AbTest::ApiClient::V2 {

/// This player's share of the server's manifest: the configuration for everyone, and the group drawn for them.
struct AbTestManifest final : IAbTestManifest {
    static constexpr const char* FormatVersion = "2.0";
    static constexpr const char* MainTestDataKey = "main";
    static constexpr const char* DefaultGroupName = "hardcoded";

    static void Describe(engine::TypeBuilder<AbTestManifest>& type);
    static std::shared_ptr<AbTestManifest> CreateDefault();

    /// What analytics calls the configuration.
    std::string RemoteConfigAlias() const;
    /// The group's values override the configuration's. Fills nothing unless there is a main record.
    void PopulateTestsData(const AbTestRecords& testsData) const override;

    std::optional<std::string> ETag;
    std::optional<std::string> RemoteConfigVersion;
    JsonObject RemoteConfigData;
    std::string AbTestGroupName;
    JsonObject AbTestData;
};

}  // namespace sdk::AbTest::ApiClient::V2
