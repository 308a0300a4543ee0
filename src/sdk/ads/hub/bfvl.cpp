/*
 * Brings up analytics, then ads and user consent, then the A/B service, each stage set off by the
 * event that ends the one before. The stages share static state: the chain ends by setting
 * _canStartGame, which the routine begun in Initialize waits for before it calls the game back.
 * A/B values are read through Record, which falls back on defaults while no record is stored.
 */
#include "sdk/ads/hub/bfvl.h"

#include "engine/platform/remote_settings.h"
#include "sdk/ads/manager/base_advertising_manager.h"
#include "sdk/native/bridge/qk_application_state_register.h"
#include "sdk/web/abtest/ab_test_service.h"
#include "sdk/web/abtest/v2/ab_test_service_settings.h"

namespace sdk {
namespace {

/// How long the start waits for the A/B service before it goes on with the default record.
constexpr double kAbTestPatienceSeconds = 1.0;

}  // namespace

void BFVL::OnCreated() {
    Owner().KeepAcrossScenes();
    LastAdsTime = 0.0;
    _lastUserActivityTime = Now();
    _lastAdsFinishedTime = Now();
    _isABTestEnabled = engine::RemoteSettings::GetBool(kIsABTestEnabled, true);
}

void BFVL::Initialize(engine::Action callback, float delay) {
    Instance()->Start(InitRoutine(std::move(callback), delay));
}

engine::Routine BFVL::InitRoutine(engine::Action callback, float delay) {
    InitAds();
    // With a delay of 2 s and a start that is ready after 3 s, the callback comes after about 3 s,
    // not 5, since InitAds has already set the chain going.
    co_await engine::WaitSeconds(delay);
    co_await engine::WaitUntil([] { return _canStartGame; });
    if (callback) {
        callback();
    }
}

void BFVL::InitAds() {
    QKApplicationStateRegister::Initialize();
    AnalyticsManager::OnAnalyticsInit.Subscribe(&AnalyticsManager_OnAnalyticsInit);
    AnalyticsManager::Initialize();
}

void BFVL::AnalyticsManager_OnAnalyticsInit(AnalyticsManager::InitializationStatus) {
    AnalyticsManager::OnAnalyticsInit.Unsubscribe(&AnalyticsManager_OnAnalyticsInit);
    // Subscribed ahead of Initialize, so that a status raised inside that call is not missed.
    BaseAdvertisingManager::OnUserConsentStatusChange.Subscribe(&BaseAdvertisingManager_OnUserConsentStatusChange);
    BaseAdvertisingManager::Instance()->Initialize(nullptr, nullptr);
}

void BFVL::BaseAdvertisingManager_OnUserConsentStatusChange(bool, MoPubAdActionResultType, const std::string&) {
    BaseAdvertisingManager::OnUserConsentStatusChange.Unsubscribe(&BaseAdvertisingManager_OnUserConsentStatusChange);
    if (!_isABTestEnabled) {
        _canStartGame = true;
        return;
    }
    // If the service has answered by then, exchange returns true and its record stays; otherwise
    // the default record is stored and the game may start.
    Instance()->CallAfter(kAbTestPatienceSeconds, [] {
        if (!std::exchange(_canStartGame, true)) {
            _abTestData = std::make_shared<ABTestData>();
        }
    });
    InitABTest();
}

void BFVL::InitABTest() {
    AbTest::ApiClient::V2::AbTestServiceSettings settings;
    settings.SetProjectName(DefaultProjectName);
    settings.SetAnalyticsService(Instance());
    settings.SetTestData(std::make_shared<ABTestData>());
    AbTestService::Instance().Initialize(settings, &OnLaunchGame);
}

void BFVL::OnLaunchGame() {
    // A service that failed has said why, and the default record takes over.
    if (AbTestService::Instance().IsReady()) {
        // An answer that comes after the time limit still replaces the default record.
        _abTestData = AbTestService::Instance().GetTestData<ABTestData>();
        engine::Log::Info(_abTestData->ToString());
        _canStartGame = true;
    }
}

const ABTestData& BFVL::Record() {
    static const ABTestData defaults;
    return _abTestData ? *_abTestData : defaults;
}

}  // namespace sdk
