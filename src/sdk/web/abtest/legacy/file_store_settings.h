#pragma once

#include "engine/platform/service_addresses.h"
#include "sdk/web/abtest/legacy/api_client.h"
#include "sdk/web/abtest/manifest_server_settings.h"

namespace sdk::AbTest::ApiClient::Legacy {

/// The settings of a version whose manifests lie in the public file store.
template <int Version>
class FileStoreSettings : public ManifestServerSettings {
public:
    /// With an `assetPath`, that text resource stands in for the store.
    explicit FileStoreSettings(std::optional<std::string> assetPath = std::nullopt)
        : ManifestServerSettings(engine::ServiceAddresses::Get().abTestLegacy, std::move(assetPath)) {}

    std::unique_ptr<IApiClient> CreateApiClient() const override {
        return CreateClient<WebApiClient<Version>, TestApiClient<Version>>();
    }
};

}  // namespace sdk::AbTest::ApiClient::Legacy
