/*
 * Reads the server's version 2 manifest and reduces it to one player's share. The configuration is
 * taken over whole, while the group depends on two draws: whether the player joins at all, and
 * then which group it is.
 */
#include "sdk/web/abtest/v2/ab_test_manifest_model.h"

#include "engine/core/random.h"
#include "sdk/web/abtest/manifest_steps.h"

namespace sdk::AbTest::ApiClient::V2 {

void RemoteConfigModel::Describe(engine::TypeBuilder<RemoteConfigModel>& type) {
    type.Field("Version", &RemoteConfigModel::Version);
    type.Field("Data", &RemoteConfigModel::Data);
}

void AbTestDataModel::Describe(engine::TypeBuilder<AbTestDataModel>& type) {
    type.Field("percent", &AbTestDataModel::Percent);
    type.Field("data", &AbTestDataModel::Data);
}

std::optional<JsonObject::Member> AbTestDataModel::GetRandomTestData() const {
    // With a `Percent` of 0 nobody joins, since no number drawn from 0 upwards is less than 0.
    const bool joins = !Data.Members().empty() && engine::Random::Range(0, 100) < Percent;
    return joins ? DrawMember(Data) : std::nullopt;
}

void AbTestManifestModel::Describe(engine::TypeBuilder<AbTestManifestModel>& type) {
    type.Field("config", &AbTestManifestModel::RemoteConfig);
    type.Field("ab_test", &AbTestManifestModel::AbTestData);
}

std::shared_ptr<AbTestManifest> AbTestManifestModel::ToManifest() const {
    // Starting from the default means that a player without a group keeps the default group name
    // and no group data, yet still receives the configuration below.
    std::shared_ptr<AbTestManifest> manifest = AbTestManifest::CreateDefault();
    if (const auto group = AbTestData ? AbTestData->GetRandomTestData() : std::nullopt) {
        manifest->AbTestGroupName = group->name;
        manifest->AbTestData = group->value;
    }
    if (RemoteConfig) {
        manifest->RemoteConfigVersion = RemoteConfig->Version;
        manifest->RemoteConfigData = RemoteConfig->Data;
    }
    return manifest;
}

}  // namespace sdk::AbTest::ApiClient::V2
