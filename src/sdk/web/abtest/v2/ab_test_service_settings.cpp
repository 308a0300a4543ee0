#include "sdk/web/abtest/v2/ab_test_service_settings.h"

#include "engine/platform/service_addresses.h"
#include "sdk/web/abtest/v2/transports.h"

namespace sdk::AbTest::ApiClient::V2 {

AbTestServiceSettings::AbTestServiceSettings(std::optional<std::string> assetPath)
    : ManifestServerSettings(engine::ServiceAddresses::Get().abTestV2, std::move(assetPath)) {}

void AbTestServiceSettings::AddTestData(const std::string& key, std::shared_ptr<IAbTestData> data) {
    if (!testsData->emplace(key, std::move(data)).second) {
        throw engine::ArgumentError("There already is test data under the key '" + key + "'.");
    }
}

std::shared_ptr<AbTestRecords> AbTestServiceSettings::TestsData() {
    if (_testData) {
        testsData->insert({AbTestManifest::MainTestDataKey, _testData});
    }
    return testsData;
}

std::unique_ptr<IApiClient> AbTestServiceSettings::CreateApiClient() const {
    return CreateClient<WebApiClient, TestApiClient>();
}

}  // namespace sdk::AbTest::ApiClient::V2
