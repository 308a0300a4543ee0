#include "sdk/web/abtest/v2/api_client.h"

#include "engine/application/application.h"
#include "sdk/web/abtest/cache_file.h"
#include "sdk/web/abtest/manifest_steps.h"
#include "sdk/web/http/http_interfaces.h"

namespace sdk::AbTest::ApiClient::V2 {
namespace {

void Store(IAbTestServiceData& serviceData, std::optional<std::string> version, JsonObject manifest) {
    serviceData.SetManifestVersion(std::move(version));
    serviceData.SetManifestData(std::move(manifest));
    serviceData.SetModified();
}

}  // namespace

std::filesystem::path ApiClient::RemoteManifestPath() {
    return engine::Application::DataFolder() / "ab_test_manifest.json";
}

engine::Task<std::shared_ptr<IAbTestManifest>> ApiClient::RequestAbTestManifestAsync(
    std::shared_ptr<IAbTestServiceData> serviceData, engine::CancellationToken cancellationToken) {
    if (serviceData->ManifestVersion() != AbTestManifest::FormatVersion) {
        Store(*serviceData, std::nullopt, {});
    }
    std::shared_ptr<AbTestManifest> local = CreateManifestFromJson(serviceData->ManifestData());

    Download download;
    try {
        download = co_await DownloadManifestAsync(local ? local->ETag : std::nullopt, cancellationToken);
    } catch (const std::exception& failure) {
        LogManifestFailure(failure);
    }

    bool hasChanged = MergeManifests(local, download);
    if (!local) {
        local = AbTestManifest::CreateDefault();
        SendJoinEventFor(*local, false);
        hasChanged = true;
    }
    if (hasChanged) {
        Store(*serviceData, AbTestManifest::FormatVersion, JsonSerializer().ToJson(*local));
    }
    CacheRemoteManifest(download.status);
    co_return local;
}

std::shared_ptr<AbTestManifest> ApiClient::CreateManifestFromJson(std::string_view text) {
    remoteManifestModel = JsonSerializer().ToRecord<AbTestManifestModel>(JsonObject::Parse(text));
    return remoteManifestModel->ToManifest();
}

std::shared_ptr<AbTestManifest> ApiClient::CreateManifestFromJson(const JsonObject& saved) {
    return ReadSavedManifest<AbTestManifest>(saved);
}

bool ApiClient::MergeManifests(std::shared_ptr<AbTestManifest>& local, const Download& download) const {
    if (!download.manifest || download.status != HttpResponseCode::Ok) {
        return false;
    }
    if (!local) {
        local = download.manifest;
        SendJoinEventFor(*local, true);
    } else {
        const bool isNewVersion = local->RemoteConfigVersion != download.manifest->RemoteConfigVersion;
        local->RemoteConfigVersion = download.manifest->RemoteConfigVersion;
        local->RemoteConfigData = download.manifest->RemoteConfigData;
        if (isNewVersion && AnalyticsService != nullptr) {
            AnalyticsService->LogEvent("config_change", {{"version", local->RemoteConfigAlias()}});
        }
    }
    local->ETag = download.eTag;
    return true;
}

void ApiClient::SendJoinEventFor(const AbTestManifest& manifest, bool isDownloaded) const {
    const bool hasOnlyConfiguration = isDownloaded && !manifest.AbTestData;
    SendJoinEvent(AnalyticsService, "", hasOnlyConfiguration ? manifest.RemoteConfigAlias() : manifest.AbTestGroupName,
                  isDownloaded);
}

void ApiClient::CacheRemoteManifest(int status) {
    if (status == HttpResponseCode::Ok) {
        WriteCacheFile(RemoteManifestPath(), remoteManifestModel);
    } else if (status == HttpResponseCode::NotModified) {
        remoteManifestModel = ReadCacheFile<AbTestManifestModel>(RemoteManifestPath());
    }
}

}  // namespace sdk::AbTest::ApiClient::V2
