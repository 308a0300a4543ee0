#include "sdk/web/abtest/v2/transports.h"

#include "sdk/web/abtest/ab_test_service.h"
#include "sdk/web/http/http_extensions.h"
#include "sdk/web/http/uniform_repeater.h"

namespace sdk::AbTest::ApiClient::V2 {

std::string WebApiClient::ManifestUrl() const {
    const std::string root = AbTestService::Instance().ShouldUseTestUrl() ? fmt::format("/{}/", TestUrlPrefix) : "/";
    return fmt::format("{}android/{}.json", root, projectName);
}

engine::Task<ApiClient::Download> WebApiClient::DownloadManifestAsync(std::optional<std::string> eTag,
                                                                      engine::CancellationToken cancellationToken) {
    const auto request = HttpGetRequestExtensions::IfNonMatch(httpClient.Get(ManifestUrl()), eTag);
    const auto response = co_await UniformRepeaterExtensions::AddUniformRepeater(request)->SendAsync(cancellationToken);
    const int status = response->ResponseCode();
    co_return Download{
        .status = status,
        .manifest = status == HttpResponseCode::Ok ? CreateManifestFromJson(response->Body()) : nullptr,
        .eTag = response->ETag(),
    };
}

engine::Task<ApiClient::Download> TestApiClient::DownloadManifestAsync(std::optional<std::string> /*eTag*/,
                                                                       engine::CancellationToken cancellationToken) {
    const std::string text = co_await ReadTestManifestAsync(assetPath, cancellationToken);
    co_return Download{.status = HttpResponseCode::Ok, .manifest = CreateManifestFromJson(text)};
}

}  // namespace sdk::AbTest::ApiClient::V2
