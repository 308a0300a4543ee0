/*
 * Checks saved progress, sound, vibration and a few device facades against a simulated phone. The
 * fixture spawns the toolbox for each test and notes the path of every clip the mixer reports as
 * started. Tests then act through Progress(), Sounds() or a facade, and compare what reached the
 * preferences, the log, the mixer or the phone's plug-ins. Some go underneath Progress() and write
 * through SecurePlayerPrefs or Preferences, to plant damaged values that it has to cope with when
 * it reads them.
 */
#include "engine/audio/mixer.h"
#include "engine/platform/cipher.h"
#include "engine/platform/preferences.h"
#include "game/game_types.h"
#include "game/screens/device/idfa.h"
#include "game/screens/device/studio_facades.h"
#include "game/screens/device/vibration.h"
#include "game/screens/progress/bf_notifications.h"
#include "game/screens/progress/secure_data_manager.h"
#include "game/screens/progress/toolbox.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/web/privacy/qk_privacy_manager.h"
#include "support/phone_test.h"

namespace game {
namespace {

using namespace testing;
using engine::JavaLongs;
using engine::Preferences;

class WithToolbox : public test::PhoneTest {
protected:
    WithToolbox() {
        RegisterGameTypes();
        Spawn(R"({"template": "templates/toolbox.json"})");
        // Subscribed after the spawn, so `played` holds only clips that start from here on.
        engine::Mixer::Current().OnClipStarted.Subscribe(
            [this](const engine::AudioClip& clip) { played.push_back(clip.Path()); });
    }

    std::vector<std::string> played;
};

using SavedProgress = WithToolbox;
using SoundAndHaptics = WithToolbox;

// The cipher texts come from `openssl enc -aes-256-ecb`. If they change, every player loses their progress.
TEST_F(SavedProgress, IsStoredAsKnownCipherTexts) {
    Progress().SetCurrentLevel(42);
    Progress().SetMusicEnabled(false);
    Progress().OpenInstrument(MakeUpType::EyeLiner);
    Progress().OpenInstrument(MakeUpType::Cutter);
    // The names of the preferences are encrypted as well as their values. ECB turns the same text
    // into the same cipher text each time, which is what lets a value be found again by its
    // encrypted name.
    EXPECT_EQ(Preferences::GetString("PoDQhqVl3FfXpMg4WuerMA=="), "nVRaUxetmb/KIdu7p7TSrQ==");
    EXPECT_EQ(Preferences::GetString("jZXBtJL5v4tcJ2ydWydlIA=="), "Qn6gL1IUEJzZKxYhBDY0Iw==");
    EXPECT_EQ(Preferences::GetString("bnekC55SGx3Yg4iisjCfz5pGj2JAO5TPPpobENOVPWI="), "rbogZts74Qmi309wxrfHxA==");
    EXPECT_EQ(SecurePlayerPrefs::Decrypt("8BUoYInSyyYRvQWuhMGTlw=="), "");
}

TEST_F(SavedProgress, AnUnreadableValueGivesItsDefaultAndIsLoggedOnce) {
    Progress().SetMoney(70);
    // Four ways to be unreadable: characters outside Base64, padding in the wrong place, a full
    // 16-byte block that was not made by encrypting a bool, and a properly encrypted word that is
    // no bool.
    for (const std::string& stored : {std::string("not Base64"), std::string("A=AA"),
                                      std::string("AAAAAAAAAAAAAAAAAAAAAA=="), SecurePlayerPrefs::Encrypt("perhaps")}) {
        Preferences::SetString(SecurePlayerPrefs::Encrypt("SoundEnabled"), stored);
        // The low-level getter throws, and Progress() turns that into the default, which is true
        // for sound.
        EXPECT_THROW(SecurePlayerPrefs::GetBool("SoundEnabled"), engine::Error) << stored;
        EXPECT_TRUE(Progress().SoundEnabled());
    }
    // Four bad values were read, yet one warning is expected: repeated failures of the same key
    // must not flood the log.
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), ElementsAre(HasSubstr("SoundEnabled")));
    EXPECT_EQ(Progress().Money(), 70);
}

TEST_F(SavedProgress, NegativeIndicesAndUnknownToolsNeverComeOut) {
    SecurePlayerPrefs::SetInt("CurrentLevel", -3);
    // Two of the five entries survive, in their stored order. "x" is no number, -1 is negative,
    // and one of the other three numbers belongs to no tool.
    SecurePlayerPrefs::SetString("OpenedInstruments", "0 x 6 -1 5");
    EXPECT_EQ(Progress().CurrentLevel(), 0);
    EXPECT_THAT(Progress().OpenedInstruments(), ElementsAre(MakeUpType::Cutter, MakeUpType::EyeShader));
}

TEST_F(SavedProgress, EachTripToTheBackgroundMovesTheRemindersUnlessTheyAreOff) {
    using Notification = desktop::RemindersPlugin::Notification;
    // The first two trips each cancel and schedule anew, so two reminders are pending and not
    // four. The third, with reminders off, leaves the earlier pair alone, hence two cancellations
    // in all. The delays are 3 and 10 days: 3 * 86,400,000 = 259,200,000 ms.
    for (const bool isOn : {true, true, false}) {
        Progress().SetNotificationsEnabledByUser(isOn);
        phone.SetInBackground(true);
        phone.SetInBackground(false);
        EXPECT_THAT(phone.Reminders().Pending(), ElementsAre(Field(&Notification::delayMilliseconds, 259'200'000),
                                                             Field(&Notification::delayMilliseconds, 864'000'000)));
    }
    EXPECT_THAT(CallsOf("CancelAllNotifications"), SizeIs(2));
}

TEST_F(SavedProgress, AskingForNotificationsHoldsAdsBackForFiveRealSeconds) {
    // With game time stopped, only a timer that runs on real time can drop the flag between 4.9
    // and 5.1 seconds.
    engine::Time::SetScale(0.0f);
    Progress().AskForNotificationsPermission();
    Pass(4.9);
    EXPECT_TRUE(sdk::BFVL::RateUsOrPermissionRequestActive);
    Pass(0.2);
    EXPECT_FALSE(sdk::BFVL::RateUsOrPermissionRequestActive);
}

TEST_F(SavedProgress, TheErasureOfPersonalDataWipesAndStopsEverything) {
    Progress().SetMoney(70);
    // Stored under an unencrypted name, to show that the wipe takes all preferences and not just
    // those of SecurePlayerPrefs.
    Preferences::SetInt("plain", 1);
    Sounds().PlayMusic();
    sdk::QKPrivacyManager::OnPersonalDataDeletingDetect.Raise();

    EXPECT_EQ(Progress().Money(), 0);
    EXPECT_FALSE(Preferences::HasKey("plain"));
    EXPECT_FALSE(Sounds().IsMusicPlaying());
    // Game time itself must stand still after the erasure: a further second leaves Now()
    // unchanged.
    const double frozenAt = engine::Time::Now();
    Pass(1);
    EXPECT_EQ(engine::Time::Now(), frozenAt);
}

// A record with a text, a list and an optional number. Describe() gives each field the name it has
// in the XML, and the defaulted comparison covers all three fields.
struct Album {
    static void Describe(engine::TypeBuilder<Album>& type) {
        type.Field("title", &Album::title);
        type.Field("scores", &Album::scores);
        type.Field("tool", &Album::tool);
    }
    bool operator==(const Album&) const = default;

    std::string title;
    std::vector<float> scores;
    std::optional<int> tool;
};

TEST_F(SavedProgress, ARecordComesBackFromItsXml) {
    // The title needs escaping in XML, and 0.1f has no exact decimal short form, so it must be
    // written with enough digits to compare equal again.
    const Album album{.title = "<Brows & lips>", .scores = {0.1f, -2.0f}, .tool = 4};
    SecureDataManager<Album>("album").Save(album);
    EXPECT_EQ(SecureDataManager<Album>("album").Get(), album);

    // The constructor already reads the stored record, so a word in place of the number throws
    // there and not in Get().
    SecurePlayerPrefs::SetString("album", "<Album><tool><item>many</item></tool></Album>");
    EXPECT_THROW(SecureDataManager<Album>("album"), engine::FormatError);
}

TEST_F(SoundAndHaptics, EachObeysItsOwnSwitch) {
    Progress().SetSoundEnabled(false);
    Sounds().PlayButtonSound();
    TapticManager::Impact(TapticImpact::None);
    TapticManager::Notification(TapticNotification::Success);

    Progress().SetSoundEnabled(true);
    Progress().SetTapticEnabled(false);
    Progress().SetMusicEnabled(false);
    Sounds().PlayFlashSound();
    Sounds().PlayMusic();
    TapticManager::Notification(TapticNotification::Error);

    // The button sound fell while sound was off and the music while music was off, which leaves
    // the flash.
    EXPECT_THAT(played, ElementsAre("sounds/flash.ogg"));
    // Both vibrations come from the first half, while sound was off. Nothing here switches haptics
    // on, so they must be enabled by default.
    EXPECT_THAT(phone.Vibrator().Recent(), ElementsAre(JavaLongs{25}, JavaLongs{0, 50, 200, 200}));
}

TEST_F(SoundAndHaptics, TheMusicResumesAfterAPauseAndMakesWayForAFantasticClient) {
    const auto& music = engine::Scene::FindObject("Music")->Require<engine::AudioSource>();
    Sounds().PlayMusic();
    Sounds().PauseMusic();
    Sounds().PlayMusic();
    // The second PlayMusic() resumes the paused source, so music.ogg is listed once. The alien
    // sound then mutes the music, which is back at full volume by 4.2 seconds.
    Sounds().PlayAlienComingSound();
    Pass(2.9);
    EXPECT_THAT(played, ElementsAre("sounds/music.ogg", "sounds/alien_coming.ogg"));
    EXPECT_EQ(music.Volume(), 0.0f);
    Pass(1.3);
    EXPECT_EQ(music.Volume(), 1.0f);
}

TEST_F(WithToolbox, TheStudioFacadesFitTheirPlugins) {
    EXPECT_TRUE(BFNotifications::ResetAppIconBadge());
    EXPECT_EQ(BFDeviceInfo::screenScaleFactor(), 1.5f);
    Vibrator::VibrateWithTimer(40, 200);
    // No time passes between the two calls, so this one falls within the interval of 200 that the
    // first began, and is dropped.
    Vibrator::VibrateWithTimer(41, 200);
    EXPECT_THAT(phone.Vibrator().Recent(), ElementsAre(JavaLongs{40}));

    IDFA::Instance()->Initialize();
    Step();
    // The identifier is read a frame after Initialize(). Its 36 characters are the text form of a
    // UUID: 32 hex digits and 4 hyphens.
    EXPECT_THAT(IDFA::Instance()->Value(), Optional(SizeIs(36)));
}

}  // namespace

}  // namespace game
