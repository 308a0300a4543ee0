/*
 * Obtains the manifest for a start of the service: the saved one if there is one, else a
 * downloaded one, else the default. The base class fixes this order, and the derived clients
 * supply only the download. Whatever a first start settles on is reported to analytics and stored
 * in the service data, where the next start finds it.
 */
#include "sdk/web/abtest/legacy/api_client.h"

#include "sdk/web/http/uniform_repeater.h"

namespace sdk::AbTest::ApiClient::Legacy {

template <int Version>
engine::Task<std::shared_ptr<IAbTestManifest>> ApiClient<Version>::RequestAbTestManifestAsync(
    std::shared_ptr<IAbTestServiceData> serviceData, engine::CancellationToken cancellationToken) {
    // Returning here skips the join event as well, so a player with a saved manifest is not
    // reported again. A saved manifest that cannot be read comes back as the default one and also
    // ends here.
    if (const auto cached = CreateManifestFromJson(serviceData->ManifestData())) {
        co_return cached;
    }

    std::shared_ptr<Manifest> downloaded;
    try {
        // A failure or a cancelled request must not leave this block, since the start goes on with
        // the default manifest.
        downloaded = co_await DownloadManifestAsync(cancellationToken);
    } catch (const std::exception& failure) {
        LogManifestFailure(failure);
    }

    // `downloaded` is also null without an exception, when the server's answer was not Ok or there
    // was nothing to draw.
    const std::shared_ptr<Manifest> manifest = downloaded ? downloaded : Manifest::CreateDefault();
    SendJoinEvent(AnalyticsService, manifest->TestName, manifest->SegmentName, downloaded != nullptr);
    serviceData->SetManifestData(JsonSerializer().ToJson(*manifest));
    serviceData->SetModified();
    co_return manifest;
}

template <int Version>
auto ApiClient<Version>::CreateManifestFromJson(std::string_view text) -> std::shared_ptr<Manifest> {
    for (const auto& [name, value] : JsonObject::Parse(text).Members()) {
        // A member "ab_test" whose value is none counts as missing and leads to the exception
        // below.
        if (name == "ab_test" && value) {
            return JsonSerializer().ToRecord<AbTestManifestModel<Version>>(value).ToManifest();
        }
    }
    throw engine::FormatError("The manifest has no object \"ab_test\"");
}

template <int Version>
auto ApiClient<Version>::CreateManifestFromJson(const JsonObject& saved) -> std::shared_ptr<Manifest> {
    return ReadSavedManifest<Manifest>(saved);
}

template <int Version>
ApiClient<Version>::Downloading WebApiClient<Version>::DownloadManifestAsync(
    engine::CancellationToken cancellationToken) {
    const auto request = UniformRepeaterExtensions::AddUniformRepeater(httpClient.Get("/" + projectName + ".json"));
    const auto response = co_await request->SendAsync(cancellationToken);
    co_return response->ResponseCode() == HttpResponseCode::Ok ? this->CreateManifestFromJson(response->Body())
                                                               : nullptr;
}

template <int Version>
ApiClient<Version>::Downloading TestApiClient<Version>::DownloadManifestAsync(
    engine::CancellationToken cancellationToken) {
    const std::string text = co_await ReadTestManifestAsync(assetPath, cancellationToken);
    // `this->` is required because the base class depends on `Version`, and its members are not
    // found by plain name.
    co_return this->CreateManifestFromJson(text);
}

template class ApiClient<0>;
template class ApiClient<1>;
template class WebApiClient<0>;
template class WebApiClient<1>;
template class TestApiClient<0>;
template class TestApiClient<1>;

}  // namespace sdk::AbTest::ApiClient::Legacy
