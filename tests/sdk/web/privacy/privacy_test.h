/*
 * Shared base for the privacy tests: it sets up a phone, a loopback server and settings, and
 * offers short steps for playing through the flow. A test may first store the state of an earlier
 * start, then calls Start or Begin, presses dialog buttons and reads the counters or Served. Each
 * step lets a little time pass, so that answers arrive and the next dialog can open.
 */
#pragma once

#include <fmt/format.h>

#include "sdk/web/privacy/qk_privacy_manager.h"
#include "support/phone_test.h"
#include "support/web_test.h"

namespace test {

/// A module that takes consent.
struct ConsentListener {
    static void Describe(engine::TypeBuilder<ConsentListener>& type) {
        type.StaticMethod("SetUserConsent", +[](bool isGiven) { heard.push_back(isGiven); });
    }

    // Static, since the method it records is called without an object.
    static inline std::vector<bool> heard;
};

/// The privacy flow on a phone whose user-storage server is the loopback server, with "/dev" for development builds.
class PrivacyTest : public WebTest<PhoneTest> {
protected:
    using Manager = sdk::QKPrivacyManager;

    // Reply for a player whose data must be left alone. The status is compared with its case, so
    // it has to be in capitals.
    static constexpr const char* kActive = R"({"userStatus": "ACTIVE", "targeting": true})";

    explicit PrivacyTest(const std::function<void(engine::ApplicationOptions&)>& configure = {},
                         std::string_view phoneSettings = R"({"advertisingId": "ad-1"})")
        : WebTest(configure, phoneSettings) {
        engine::TypeRegistry::Add<ConsentListener>();
        OverrideSettings("ServiceAddresses",
                         fmt::format(R"({{"userStorageProduction": "{}", "userStorageDevelopment": "{}"}})",
                                     server.Url("/api"), server.Url("/dev/api")));
        // "Missing, Nowhere" matches no registered type, so each test also shows that an unknown
        // module is passed over and the listener after it is still told.
        OverrideSettings("QKPrivacySettings", R"({
            "appID": "app", "productionSecretKey": "key", "developmentSecretKey": "dev",
            "termsOfUseUri": "https://terms.example/page",
            "consentApiClassesNamesIncludingAssemblies": ["Missing, Nowhere", "ConsentListener, Tests"]})");
        Manager::OnPersonalDataDeletingDetect.Subscribe([this] { ++erasures; });
    }

    /// What an earlier start leaves behind for a player who accepted.
    static void SaveRegisteredPlayer(const std::string& id = "u1") {
        Manager::UserId.Set(id);
        // Equal to the phone's default advertising id, so a start sees no change to post. A test
        // that wants one overwrites this value afterwards.
        Manager::SavedIdfa.Set("ad-1");
        Manager::WasPrivacyPopupsShown.Set(true);
        Manager::WasIdfaSavedOnServer.Set(true);
    }

    // Starts the flow without moving time, for tests that measure how long the start is held.
    void Begin() {
        Manager::Instance()->Initialize([this](sdk::PrivacyPluginResponse response) {
            // Other responses are ignored, so the counter rises just when the game may go on.
            releases += response == sdk::PrivacyPluginResponse::AppInitializationAvailable ? 1 : 0;
        });
    }

    void Start() {
        Begin();
        // Shorter than the half second for which a slow status holds the start, so a release seen
        // after Start did not come from that time limit.
        PassAnswering(0.3);
    }

    void Press(std::string_view label) {
        // Fails the test when no open dialog has this button, which also pins the order of the
        // dialogs.
        EXPECT_TRUE(phone.PressDialogButton(label)) << label;
        PassAnswering(0.05);
    }

    void LeaveAndReturn() {
        phone.SetInBackground(true);
        phone.SetInBackground(false);
        PassAnswering(0.05);
    }

    /// Each as "METHOD target body".
    std::vector<std::string> Served() const {
        std::vector<std::string> lines;
        for (const ServedRequest& request : server.Requests()) {
            // The space is added only with a body, so a GET reads "GET /api/user/u1" with nothing
            // after it.
            lines.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
        }
        return lines;
    }

    int releases = 0;
    int erasures = 0;
};

}  // namespace test
