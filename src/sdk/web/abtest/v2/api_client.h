#pragma once

#include <filesystem>

#include "sdk/web/abtest/v2/ab_test_manifest_model.h"

namespace sdk::AbTest::ApiClient::V2 {

/// Keeps the player's manifest up to date. The first manifest fixes their group for good, even when it is the default
/// one; later downloads refresh only the configuration.
class ApiClient : public IApiClient {
public:
    explicit ApiClient(IAnalyticsService* analyticsService) : AnalyticsService(analyticsService) {}

    /// Where the server's last manifest is kept.
    static std::filesystem::path RemoteManifestPath();
    const std::optional<AbTestManifestModel>& RemoteManifestModel() const { return remoteManifestModel; }

    engine::Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(
        std::shared_ptr<IAbTestServiceData> serviceData, engine::CancellationToken cancellationToken) override;

protected:
    struct Download {
        int status = -1;
        std::shared_ptr<AbTestManifest> manifest;
        std::optional<std::string> eTag;
    };

    virtual engine::Task<Download> DownloadManifestAsync(std::optional<std::string> eTag,
                                                         engine::CancellationToken cancellationToken) = 0;

    /// From the server's text. Throws `FormatError`.
    std::shared_ptr<AbTestManifest> CreateManifestFromJson(std::string_view text);
    /// From what an earlier start saved; null when that is none.
    static std::shared_ptr<AbTestManifest> CreateManifestFromJson(const JsonObject& saved);

private:
    /// Whether there was anything to merge.
    bool MergeManifests(std::shared_ptr<AbTestManifest>& local, const Download& download) const;
    void SendJoinEventFor(const AbTestManifest& manifest, bool isDownloaded) const;
    void CacheRemoteManifest(int status);

    IAnalyticsService* const AnalyticsService;
    std::optional<AbTestManifestModel> remoteManifestModel;
};

}  // namespace sdk::AbTest::ApiClient::V2
