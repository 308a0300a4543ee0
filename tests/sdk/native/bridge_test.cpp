#include <thread>

#include "engine/core/main_loop.h"
#include "foundation/scheduler/scheduler.h"
#include "sdk/native/bridge/qk_activity.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_application_state_register.h"
#include "sdk/native/bridge/reachability_handler.h"
#include "sdk/native/device/qk_system_popup_manager.h"
#include "support/phone_test.h"

namespace sdk {
namespace {

using namespace testing;
using NativeBridge = test::PhoneTest;

TEST_F(NativeBridge, AProxyDeliversAtOnceOrAfterItsDelayAndOnlyItsOwnShape) {
    std::vector<std::string> answers;
    const auto record = [&](int number, const std::string& text) { answers.push_back(std::to_string(number) + text); };
    engine::Time::SetScale(0.0f);

    QKAndroidJavaCallback::ProxyCallback(record, 0.5f)->Invoke("OnCallback", {1, "late"});
    const auto prompt = QKAndroidJavaCallback::ProxyCallback(record);
    prompt->Invoke("OnCallback", {2, "prompt"});
    EXPECT_THROW(prompt->Invoke("OnCallback", {"wrong", 3}), engine::JavaError);
    QKAndroidJavaCallback::ProxyCallback(engine::Action())->Invoke("OnCallback", {});

    Pass(0.3);
    EXPECT_THAT(answers, ElementsAre("2prompt"));
    Pass(0.3);
    EXPECT_THAT(answers, ElementsAre("2prompt", "1late"));
}

using DelayedAnswers = test::EngineTest;

TEST_F(DelayedAnswers, FromOtherThreadsReachTheMainLoopOnceEachAndNoneOnceTheSchedulerIsGone) {
    int answers = 0;
    const auto count = [&](int number) {
        EXPECT_TRUE(engine::MainLoop::IsMainThread());
        answers += number;
    };
    const engine::JavaRef proxy = QKAndroidJavaCallback::ProxyCallback(count, 0.0f);
    const auto answerFromThreads = [&] {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                for (int call = 0; call < 50; ++call) {
                    proxy->Invoke("OnCallback", {1});
                }
            });
        }
        Step(10);
    };
    answerFromThreads();
    Step(2);
    EXPECT_EQ(answers, 200);
    EXPECT_EQ(engine::Scene::FindAll<foundation::Scheduler>().size(), 1U);

    foundation::Scheduler::Instance()->Owner().Destroy();
    Step();
    answerFromThreads();
    proxy->Invoke("OnCallback", {1});
    Step(2);
    ShutDown();
    std::jthread([&] { proxy->Invoke("OnCallback", {1}); }).join();
    EXPECT_EQ(answers, 200);
}

TEST_F(NativeBridge, DialogButtonsGoToTheSlotsOfTheirIndices) {
    using enum QKAndroidButtonOnPopup::ButtonIndex;
    int clicks = 0;
    QKActivity::ShowPopup(
        "Title", "Text", false,
        {{"A", [&] { ++clicks; }, Neutral}, {"B", {}, Positive}, {"C", {}, QKAndroidButtonOnPopup::ButtonIndex{3}}},
        true);
    EXPECT_THAT(CallsOf("QKActivityShowPopup"),
                ElementsAre(R"(["Title","Text",false,["B",null,"A"],"callback",null,"callback",true])"));

    ASSERT_TRUE(phone.PressDialogButton("A"));
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(NativeBridge, VisibilityIsRegisteredOnceForAllItsListeners) {
    std::vector<bool> wentToBackground;
    QKApplicationStateRegister::OnApplicationEnteredBackground.Subscribe(
        [&](bool went) { wentToBackground.push_back(went); });
    QKApplicationStateRegister::Initialize();
    QKActivity::OnChangeVisibleState.Subscribe([](bool) {});
    phone.SetInBackground(true);
    phone.SetInBackground(false);

    EXPECT_THAT(CallsOf("QKActivitySetCallbackChangeVisibleState"), SizeIs(1));
    EXPECT_THAT(wentToBackground, ElementsAre(true, false));
}

TEST_F(NativeBridge, ReachabilityReportsOnlyChanges) {
    std::vector<NetworkStatus> changes;
    ReachabilityHandler& handler = ReachabilityHandler::Instance();
    handler.NetworkReachabilityStatusChanged.Subscribe([&](NetworkStatus status) { changes.push_back(status); });
    handler.SetNetworkStatus(NetworkStatus::ReachableViaWiFi);
    phone.SetNetwork(false);
    Step();
    EXPECT_THAT(changes, ElementsAre(NetworkStatus::NotReachable));
}

TEST(SystemPopups, NeedInitialisingAndFireEachKeyOnce) {
    EXPECT_THROW(QKSystemPopupManager::HidePopupWithoutButtons(), engine::InvalidOperationError);
    QKSystemPopupManager::Initialize(nullptr);
    QKSystemPopupManager::HidePopupWithoutButtons();

    int clicks = 0;
    const std::string key = QKSystemPopupManager::CheckCallback([&] { ++clicks; });
    QKSystemPopupManager::PopUpManagerCallback(key);
    QKSystemPopupManager::PopUpManagerCallback(key);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QKSystemPopupManager::CheckCallback({}), "");
}

}  // namespace

}  // namespace sdk
