#pragma once

#include "sdk/web/abtest/v2/ab_test_manifest.h"

namespace sdk::AbTest::ApiClient::V2 {

struct RemoteConfigModel {
    static void Describe(engine::TypeBuilder<RemoteConfigModel>& type);

    std::optional<std::string> Version;
    JsonObject Data;
};

struct AbTestDataModel {
    static void Describe(engine::TypeBuilder<AbTestDataModel>& type);

    /// Draws a group; none for a player who stays out of the test.
    std::optional<JsonObject::Member> GetRandomTestData() const;

    /// The share of players who join a group.
    int Percent = 0;
    /// One member a group.
    JsonObject Data;
};

/// The manifest as the server sends it.
struct AbTestManifestModel {
    static void Describe(engine::TypeBuilder<AbTestManifestModel>& type);

    /// Draws the group afresh on every call.
    std::shared_ptr<AbTestManifest> ToManifest() const;

    std::optional<RemoteConfigModel> RemoteConfig;
    std::optional<AbTestDataModel> AbTestData;
};

}  // namespace sdk::AbTest::ApiClient::V2
