#pragma once

#include "sdk/web/abtest/manifest_steps.h"
#include "sdk/web/abtest/v2/api_client.h"
#include "sdk/web/http/engine_http_client.h"

namespace sdk::AbTest::ApiClient::V2 {

/// Asks the manifest server, with the last entity tag so that an unchanged manifest is not sent again.
class WebApiClient final : public ApiClient {
public:
    static constexpr const char* TestUrlPrefix = "test";

    WebApiClient(IAnalyticsService* analyticsService, const std::string& endpoint, std::string project)
        : ApiClient(analyticsService), httpClient(endpoint), projectName(std::move(project)) {}

    /// Below the endpoint.
    std::string ManifestUrl() const;

private:
    engine::Task<Download> DownloadManifestAsync(std::optional<std::string> eTag,
                                                 engine::CancellationToken cancellationToken) override;

    EngineHttpClient httpClient;
    std::string projectName;
};

/// Reads a text resource in place of the server's answer.
class TestApiClient final : public ApiClient {
public:
    explicit TestApiClient(IAnalyticsService* analyticsService, std::string path = kDefaultTestManifest)
        : ApiClient(analyticsService), assetPath(std::move(path)) {}

private:
    engine::Task<Download> DownloadManifestAsync(std::optional<std::string> eTag,
                                                 engine::CancellationToken cancellationToken) override;

    std::string assetPath;
};

}  // namespace sdk::AbTest::ApiClient::V2
