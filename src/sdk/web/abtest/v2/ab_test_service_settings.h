#pragma once

#include "sdk/web/abtest/manifest_server_settings.h"

namespace sdk::AbTest::ApiClient::V2 {

/// Starts the service with the manifest version that the game uses.
class AbTestServiceSettings final : public ManifestServerSettings {
public:
    /// With an `assetPath`, that text resource stands in for the server.
    explicit AbTestServiceSettings(std::optional<std::string> assetPath = std::nullopt);

    /// The main record.
    const std::shared_ptr<IAbTestData>& TestData() const { return _testData; }
    void SetTestData(std::shared_ptr<IAbTestData> data) { _testData = std::move(data); }
    /// A further record. Throws `ArgumentError` when the key is taken.
    void AddTestData(const std::string& key, std::shared_ptr<IAbTestData> data);

    std::shared_ptr<AbTestRecords> TestsData() override;
    std::unique_ptr<IApiClient> CreateApiClient() const override;

private:
    std::shared_ptr<AbTestRecords> testsData = std::make_shared<AbTestRecords>();
    std::shared_ptr<IAbTestData> _testData;
};

}  // namespace sdk::AbTest::ApiClient::V2
