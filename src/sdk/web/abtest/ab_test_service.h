#pragma once

#include <filesystem>
#include <iosfwd>

#include "engine/core/event.h"
#include "sdk/web/abtest/ab_test_interfaces.h"
#include "sdk/web/abtest/json_serializer.h"

namespace sdk {

enum class AbTestServiceStatus { None, Starting, Ready };

/// Fills the game's tuning records from the A/B manifest, once a run. Main thread only.
class AbTestService {
public:
    static constexpr const char* TestUrlToggleState = "test_url_toggle_state";

    /// Raised after the callback of every `Initialize`.
    static inline engine::Event<> OnAbTestServiceInitialized;

    static AbTestService& Instance();

    AbTestServiceStatus Status() const { return _status; }
    bool IsReady() const { return _status == AbTestServiceStatus::Ready; }

    /// Whether the manifest comes from the server's test path. Saved.
    bool ShouldUseTestUrl() const;
    void SetShouldUseTestUrl(bool shouldUse);

    /// The settings are needed only during this call. `callback` may be empty, and runs on a later frame after
    /// success and failure alike: ask `IsReady` in it.
    void Initialize(IAbTestServiceSettings& settings, engine::Action callback);

    // Before the service is ready all of these throw `InvalidOperationError`.

    /// The first record that is a `T`.
    template <class T>
    std::shared_ptr<T> GetTestData() const {
        for (const auto& [key, record] : ReadyRecords()) {
            if (auto typed = std::dynamic_pointer_cast<T>(record)) {
                return typed;
            }
        }
        throw engine::KeyNotFoundError("Test data of type '" + engine::TypeOf<T>().name +
                                       "' does not exist in the collection.");
    }

    template <class T>
    std::shared_ptr<T> GetTestData(const std::string& key) const {
        if (auto typed = std::dynamic_pointer_cast<T>(GetTestData(key))) {
            return typed;
        }
        throw engine::InvalidCastError("Test data '" + key + "' is not a " + engine::TypeOf<T>().name + ".");
    }

    std::shared_ptr<IAbTestData> GetTestData(const std::string& key) const;

    template <class T>
    bool TryGetTestData(const std::string& key, std::shared_ptr<T>& testData) const {
        testData = std::dynamic_pointer_cast<T>(FindRecord(key));
        return testData != nullptr;
    }

    // Any described value, or else all records, as JSON text to make a manifest from.

    template <class Data>
    void DumpTestsData(const std::filesystem::path& path, const Data& data, bool needOverwriteFile = true) const {
        Dump(path, JsonSerializer().ToJson(data), needOverwriteFile);
    }

    template <class Data>
    void DumpTestsData(std::ostream& writer, const Data& data) const {
        writer << JsonSerializer().ToJson(data).ToText();
    }

    void DumpTestsData(const std::filesystem::path& path) const;
    void DumpTestsData(std::ostream& writer) const;

private:
    static void Dump(const std::filesystem::path& path, const JsonObject& json, bool needOverwriteFile);

    /// Takes what it needs of the settings before its first wait.
    engine::Task<> InitializeAsync(IAbTestServiceSettings* settings);
    engine::Task<std::shared_ptr<IAbTestManifest>> RequestManifestAsync(std::shared_ptr<IAbTestServiceData> serviceData,
                                                                        int timeoutSeconds);
    JsonObject RecordsAsJson() const;
    void AssertServiceReady() const;
    const AbTestRecords& ReadyRecords() const;
    std::shared_ptr<IAbTestData> FindRecord(const std::string& key) const;

    std::unique_ptr<IApiClient> apiClient;
    std::shared_ptr<const AbTestRecords> testsData;
    AbTestServiceStatus _status = AbTestServiceStatus::None;
};

}  // namespace sdk
