/*
 * Follows the privacy flow from the start of the game to its release, inside the EEA, outside it
 * and offline. Start begins the flow, Press answers the dialogs, and the tests then read the
 * release count, the consent passed to listeners and the requests served. Terms come first and
 * consent second, and the game is held until both are answered. Later starts rely on what earlier
 * ones stored.
 */
#include "sdk/web/privacy/privacy_test.h"
#include "sdk/web/privacy/qk_eea_location_manager.h"

namespace sdk {
namespace {

using test::ConsentListener;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using ConsentFlow = test::PrivacyTest;

TEST_F(ConsentFlow, InsideTheEeaTheStartWaitsForBothDialogsAndADenialIsKept) {
    // Must run before the start, so that analytics is off until the second dialog has been
    // answered.
    Manager::DisableEngineAnalyticsOnLoad();
    Start();
    ASSERT_TRUE(phone.OpenDialog());
    EXPECT_THAT(phone.OpenDialog()->message, StartsWith("By choosing ACCEPT"));
    EXPECT_FALSE(phone.OpenDialog()->isCancelable);
    Press("ACCEPT");
    EXPECT_EQ(releases, 0);
    EXPECT_FALSE(engine::Device::IsAnalyticsEnabled());

    Press("Deny");
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(engine::Device::IsAnalyticsEnabled());
    EXPECT_TRUE(Manager::Instance()->IsPrivacyButtonAvailable());
    EXPECT_EQ(Manager::ConsentPopupDenyClickCount(), 0);
    EXPECT_THAT(Served(), ElementsAre(testing::EndsWith(R"("targeting":false})")));

    // The stored denial is enough: no dialog opens, the game is released again and listeners hear
    // false a second time.
    Start();
    EXPECT_EQ(releases, 2);
    EXPECT_FALSE(phone.OpenDialog());
    EXPECT_THAT(ConsentListener::heard, ElementsAre(false, false));
}

TEST_F(ConsentFlow, TermsDialogComesBackAfterTheTermsPage) {
    Start();
    Press("Terms of Use");
    EXPECT_EQ(phone.LastOpenedUrl(), "https://terms.example/page");
    // Opening the page closes the dialog. It is shown again when the player returns to the game,
    // which makes the show count 2.
    EXPECT_FALSE(phone.OpenDialog());

    Pass(1.0);
    LeaveAndReturn();
    Pass(1.0);
    EXPECT_EQ(Manager::TermsOfUsePopupShowCount(), 2);
    Press("ACCEPT");
    Press("ACCEPT");
    EXPECT_FALSE(phone.OpenDialog());
    EXPECT_EQ(releases, 1);
    EXPECT_THAT(ConsentListener::heard, ElementsAre(true));
}

TEST_F(ConsentFlow, OfflineThePlayerIsAskedAndRegisteredOnceTheNetworkIsBack) {
    server.Answer("/api/user", {.body = R"({"id": "u1"})"});
    // Without a network the location is not even requested. The player is then asked as if inside
    // the EEA.
    phone.SetNetwork(false);
    Start();
    Press("ACCEPT");
    Press("ACCEPT");
    EXPECT_EQ(releases, 1);
    EXPECT_THAT(CallsOf(QKEeaLocationManager::METHOD_REQUEST_LOCATION), IsEmpty());

    phone.SetNetwork(true);
    // A tenth of a second is enough, so the return of the network triggers the registration
    // without the usual wait between attempts.
    PassAnswering(0.1);
    EXPECT_EQ(Manager::UserId(), "u1");
}

TEST_F(ConsentFlow, LocationRequestsShareTheOneThatIsUnderWay) {
    std::vector<int> answered;
    QKEeaLocationManager::RequestIsEeaLocation([&](bool) {
        answered.push_back(1);
        // Asked from within a callback, this joins the end of the list. The order is therefore 1,
        // 2, 3, with the request made before the answer ahead of it.
        QKEeaLocationManager::RequestIsEeaLocation([&](bool) { answered.push_back(3); });
    });
    // An empty callback is allowed and still starts or joins a request.
    QKEeaLocationManager::RequestIsEeaLocation({});
    QKEeaLocationManager::RequestIsEeaLocation([&](bool) { answered.push_back(2); });
    Step();
    EXPECT_THAT(answered, ElementsAre(1, 2, 3));
    EXPECT_TRUE(QKEeaLocationManager::IsLocationReceived() && QKEeaLocationManager::IsLocationInEeaOrUnknown());
    EXPECT_EQ(CallsOf(QKEeaLocationManager::METHOD_REQUEST_LOCATION).size(), 1);

    // Sharing ends with the answer, so a later request makes a new call to the phone.
    QKEeaLocationManager::RequestIsEeaLocation({});
    EXPECT_EQ(CallsOf(QKEeaLocationManager::METHOD_REQUEST_LOCATION).size(), 2);
}

class ConsentFlowAbroad : public test::PrivacyTest {
protected:
    ConsentFlowAbroad() : PrivacyTest({}, R"({"inEea": false})") {}
};

TEST_F(ConsentFlowAbroad, NobodyIsAskedAndThePositionIsRememberedForOfflineStarts) {
    Start();
    phone.SetNetwork(false);
    // An unknown position would open the terms dialog, as in the offline test above. Its absence
    // shows that the first answer was stored.
    Start();

    EXPECT_EQ(releases, 2);
    EXPECT_THAT(ConsentListener::heard, ElementsAre(true, true));
    EXPECT_FALSE(phone.OpenDialog());
    EXPECT_FALSE(Manager::Instance()->IsPrivacyButtonAvailable());
    EXPECT_THAT(Served(), IsEmpty());
}

/// Stands in for the optional analytics module.
struct QKFirebaseManager {
    static void Describe(engine::TypeBuilder<QKFirebaseManager>& type) {
        // The plus sign turns the lambda into a plain function pointer. Methods are registered
        // under text names, so the names must match what the flow looks up.
        type.StaticMethod("LogEvent", +[](const std::string& name) { events.push_back(name); });
        type.StaticMethod("FetchInstanceId", +[](std::function<void(const std::string&)> answer) { answer("fb-1"); });
        type.StaticMethod("OnInitialize", +[]() -> engine::Event<>& { return initialized; });
    }

    static inline std::vector<std::string> events;
    static inline engine::Event<> initialized;
};

TEST_F(ConsentFlow, AnalyticsModuleGetsTheCountsWhenItIsReadyAndItsIdIsStored) {
    engine::TypeRegistry::Add<QKFirebaseManager>();
    server.Answer("/api/user/firebase", test::Reply{});
    SaveRegisteredPlayer();
    // These counts should become events once the module is ready: two for showing the terms and
    // one for the denial.
    Manager::TermsOfUsePopupShowCount.Set(2);
    Manager::ConsentPopupDenyClickCount.Set(1);
    Start();
    EXPECT_THAT(Served(), testing::Contains(R"(POST /api/user/firebase {"firebaseId":"fb-1","userId":"u1"})"));
    EXPECT_EQ(Manager::SavedFirebaseId(), "fb-1");

    QKFirebaseManager::initialized.Raise();
    // A second signal must not send the same counts again.
    QKFirebaseManager::initialized.Raise();
    EXPECT_THAT(QKFirebaseManager::events,
                ElementsAre("terms_of_use_popup_show", "terms_of_use_popup_show", "consent_popup_deny"));
}

}  // namespace
}  // namespace sdk
