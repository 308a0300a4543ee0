#pragma once

#include "sdk/web/abtest/legacy/ab_test_manifest.h"
#include "sdk/web/abtest/manifest_steps.h"
#include "sdk/web/http/engine_http_client.h"

namespace sdk::AbTest::ApiClient::Legacy {

/// Downloads a manifest on the first start only. Whatever that start ends with, even the default, is kept for good.
template <int Version>
class ApiClient : public IApiClient {
public:
    using Manifest = AbTestManifest<Version>;
    /// Gives null when there is no manifest to be had.
    using Downloading = engine::Task<std::shared_ptr<Manifest>>;

    explicit ApiClient(IAnalyticsService* analyticsService) : AnalyticsService(analyticsService) {}

    engine::Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(
        std::shared_ptr<IAbTestServiceData> serviceData, engine::CancellationToken cancellationToken) override;

protected:
    virtual Downloading DownloadManifestAsync(engine::CancellationToken cancellationToken) = 0;

    /// From the server's text. Throws `FormatError`.
    static std::shared_ptr<Manifest> CreateManifestFromJson(std::string_view text);
    /// From what an earlier start saved; null when that is none.
    static std::shared_ptr<Manifest> CreateManifestFromJson(const JsonObject& saved);

private:
    IAnalyticsService* const AnalyticsService;
};

/// Fetches the project's file from the file store.
template <int Version>
class WebApiClient final : public ApiClient<Version> {
public:
    WebApiClient(IAnalyticsService* analyticsService, const std::string& endpoint, std::string project)
        : ApiClient<Version>(analyticsService), httpClient(endpoint), projectName(std::move(project)) {}

private:
    ApiClient<Version>::Downloading DownloadManifestAsync(engine::CancellationToken cancellationToken) override;

    EngineHttpClient httpClient;
    std::string projectName;
};

/// Reads a text resource in place of that file.
template <int Version>
class TestApiClient final : public ApiClient<Version> {
public:
    explicit TestApiClient(IAnalyticsService* analyticsService, std::string path = kDefaultTestManifest)
        : ApiClient<Version>(analyticsService), assetPath(std::move(path)) {}

private:
    ApiClient<Version>::Downloading DownloadManifestAsync(engine::CancellationToken cancellationToken) override;

    std::string assetPath;
};

}  // namespace sdk::AbTest::ApiClient::Legacy
