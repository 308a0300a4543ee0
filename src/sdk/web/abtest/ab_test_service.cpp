/*
 * Loads the cached manifest data, asks the API client for a manifest and lets it fill the records
 * of the settings in place, after which lookups are allowed. `Initialize` starts the coroutine and
 * has `ReportEnd` run on the main loop once it is over, whatever its result. Lookups go through
 * `FindRecord` and `ReadyRecords`, which throw until the status is `Ready`. The status moves from
 * `None` through `Starting` to `Ready`, and anything but `None` refuses another start. A manifest
 * request that fails still leads to `Ready`, with the records as the caller made them.
 */
#include "sdk/web/abtest/ab_test_service.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/application/application.h"
#include "engine/core/main_loop.h"
#include "engine/core/timers.h"
#include "foundation/prefs/custom_player_prefs.h"
#include "sdk/web/abtest/ab_test_service_data.h"
#include "sdk/web/abtest/cache_file.h"

namespace sdk {
namespace {

std::filesystem::path ServiceDataPath() {
    return engine::Application::DataFolder() / "ab_test_data.json";
}

void ReportEnd(const engine::Task<>& run, const engine::Action& callback) {
    try {
        // A failure of the run surfaces here and is only logged, so the callback and the event
        // also follow an `Initialize` that was refused.
        run.Result();
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
    if (callback) {
        callback();
    }
    AbTestService::OnAbTestServiceInitialized.Raise();
}

}  // namespace

AbTestService& AbTestService::Instance() {
    static AbTestService instance;
    return instance;
}

bool AbTestService::ShouldUseTestUrl() const {
    return foundation::CustomPlayerPrefs::GetBool(TestUrlToggleState);
}

void AbTestService::SetShouldUseTestUrl(bool shouldUse) {
    foundation::CustomPlayerPrefs::SetBool(TestUrlToggleState, shouldUse, true);
}

void AbTestService::Initialize(IAbTestServiceSettings& settings, engine::Action callback) {
    const engine::Task<> run = InitializeAsync(&settings);
    run.OnCompleted([run, callback = std::move(callback)] {
        // Even a run that ended at once is reported through the main loop, so the callback does
        // not run inside `Initialize`.
        engine::MainLoop::Post([run, callback] { ReportEnd(run, callback); });
    });
}

engine::Task<> AbTestService::InitializeAsync(IAbTestServiceSettings* settings) {
    if (_status != AbTestServiceStatus::None) {
        throw engine::InvalidOperationError("Service is already running or starting.");
    }
    _status = AbTestServiceStatus::Starting;
    testsData = settings->TestsData();
    apiClient = settings->CreateApiClient();

    const auto serviceData = std::make_shared<AbTestServiceData>(
        ReadCacheFile<AbTestServiceData>(ServiceDataPath()).value_or(AbTestServiceData()));
    // The timeout is read before the wait begins. After the wait `settings` may be gone and must
    // not be used.
    const auto manifest = co_await RequestManifestAsync(serviceData, settings->ManifestRequestingTimeout());
    if (serviceData->IsModified()) {
        WriteCacheFile(ServiceDataPath(), *serviceData);
    }
    // The map is const but its records are not: they change in place, so whoever shares a record
    // sees the new values.
    if (manifest) {
        manifest->PopulateTestsData(*testsData);
    }
    _status = AbTestServiceStatus::Ready;
}

engine::Task<std::shared_ptr<IAbTestManifest>> AbTestService::RequestManifestAsync(
    std::shared_ptr<IAbTestServiceData> serviceData, int timeoutSeconds) {
    const engine::CancellationSource timeout;
    engine::TimerHandle timer;
    // With zero or less there is no timer, and nothing here ends the request early.
    if (timeoutSeconds > 0) {
        timer = engine::Timers::After(nullptr, timeoutSeconds, engine::TimeBase::Real,
                                      [timeout] { engine::CancellationSource(timeout).request_stop(); });
    }

    std::shared_ptr<IAbTestManifest> manifest;
    try {
        manifest = co_await apiClient->RequestAbTestManifestAsync(serviceData, timeout.get_token());
    } catch (const std::exception& failure) {
        engine::Log::Error(failure.what());
    }
    timer.Cancel();
    co_return manifest;
}

std::shared_ptr<IAbTestData> AbTestService::GetTestData(const std::string& key) const {
    if (auto record = FindRecord(key)) {
        return record;
    }
    throw engine::KeyNotFoundError("There is no test data under the key '" + key + "'.");
}

void AbTestService::AssertServiceReady() const {
    if (!IsReady()) {
        throw engine::InvalidOperationError("The service is not ready.");
    }
}

const AbTestRecords& AbTestService::ReadyRecords() const {
    AssertServiceReady();
    return *testsData;
}

std::shared_ptr<IAbTestData> AbTestService::FindRecord(const std::string& key) const {
    // `ReadyRecords` throws before `testsData` is touched on a service that is not ready. An
    // absent key gives null, which `GetTestData` turns into an exception and `TryGetTestData` into
    // false.
    return ReadyRecords().count(key) > 0 ? testsData->at(key) : nullptr;
}

void AbTestService::DumpTestsData(const std::filesystem::path& path) const {
    Dump(path, RecordsAsJson(), true);
}

void AbTestService::DumpTestsData(std::ostream& writer) const {
    writer << RecordsAsJson().ToText();
}

JsonObject AbTestService::RecordsAsJson() const {
    // Asks for records and not for readiness: before the first `Initialize` there are none, and
    // the dump is made from a JSON null.
    if (!testsData) {
        return {};
    }
    auto records = nlohmann::ordered_json::object();
    for (const auto& [key, record] : *testsData) {
        records[key] = JsonSerializer().ToJson(record).Tree();
    }
    return JsonObject::From(records);
}

void AbTestService::Dump(const std::filesystem::path& path, const JsonObject& json, bool needOverwriteFile) {
    // To append, the old text is read and the file replaced by old and new together, with nothing
    // put between them. A file that cannot be read counts as empty.
    const std::string kept = needOverwriteFile ? "" : engine::ReadFile(path).value_or("");
    engine::ReplaceFile(path, kept + json.ToText());
}

}  // namespace sdk
