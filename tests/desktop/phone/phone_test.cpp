/*
 * Checks the simulated phone from the side of its Java bridge: calls that must be refused, the
 * dialog, the video advertisement and the event file. The fixture's helpers make the Java classes
 * and callbacks, and find and touch the controls that the phone puts on the screen. A test calls
 * into a Java class, lets frames pass, touches a control by name and then looks at what the
 * callbacks noted.
 */
#include "support/phone_test.h"

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace desktop {
namespace {

using namespace engine;
using namespace testing;

class ThePhone : public test::PhoneTest {
protected:
    // Package and class share one name, so "QKActivity" becomes
    // com.qklibset.QKActivity.QKActivity.
    static JavaClass Module(const std::string& name) { return JavaClass("com.qklibset." + name + "." + name); }

    // The function's own parameters must suit the arguments of the callback, as it is bound to
    // OnCallback directly.
    template <class Function>
    static JavaRef Proxy(Function function) {
        auto proxy = std::make_shared<JavaProxy>("com.qklibset.QKActivity.IQKLibSetCallback");
        proxy->Define("OnCallback", function);
        return proxy;
    }

    static std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const ReachableControl& control : Interface::ReachableControls()) {
            names.push_back(control.name);
        }
        return names;
    }

    // Down and up are queued together; the frames that follow give the phone time to react before
    // the caller looks.
    void Touch(Vector2 point) {
        Input::Current().QueueDown(point);
        Input::Current().QueueUp(point);
        Step(3);
    }

    void Tap(const std::string& name) {
        const auto controls = Interface::ReachableControls();
        // The assertion leaves this helper but not the test that called it, so after a missing
        // control the test fails yet runs on.
        const auto found = std::ranges::find(controls, name, &ReachableControl::name);
        ASSERT_NE(found, controls.end()) << name;
        Touch(found->point);
    }
};

TEST_F(ThePhone, RefusesWhatJavaWouldRefuse) {
    const JavaRef foreignProxy = std::make_shared<JavaProxy>("java.lang.Runnable");
    // Each call is paired with a part of the message expected from it. A wrong argument type shows
    // up in the signature that is complained of: passing 1 gives QKActivitySetDebugEnable(int).
    const std::vector<std::pair<engine::Action, std::string>> cases{
        {[] { Module("QKNothing"); }, "ClassNotFoundException"},
        {[] { Module("QKActivity").CallStatic("QKActivityDance"); }, "NoSuchMethodError"},
        {[] { Module("QKActivity").CallStatic("QKActivitySetDebugEnable"); }, "NoSuchMethodError"},
        {[] { Module("QKActivity").CallStatic("QKActivitySetDebugEnable", {1}); }, "QKActivitySetDebugEnable(int)"},
        {[] { Module("QKActivity").CallStatic("QKActivitySetDebugEnable", {nullptr}); }, "NoSuchMethodError"},
        {[&] { Module("QKNetworkReachability").CallStatic("QKNetworkReachabilityInit", {foreignProxy}); }, "Runnable"},
        {[] { Module("QKActivity").CallStatic<int>("QKActivityIsNeedToUpdate"); }, "ClassCastException"},
        {[] { Module("QKActivity").GetStatic<JavaRef>("nobody"); }, "NoSuchFieldError"},
        {[&] { JavaBridge::Call(phone.Vibrator().Service(), "vibrate", {15}); }, "vibrate(int)"},
        {[] { JavaBridge::Call(nullptr, "vibrate"); }, "NullPointerException"},
    };
    for (const auto& [call, complaint] : cases) {
        // The matcher runs the call itself, which is why the cases hold functions and not results.
        EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(complaint)));
    }
}

TEST_F(ThePhone, ADialogTakesAllInputUntilOneOfItsButtonsIsTouched) {
    std::vector<std::string> clicks;
    // The second of the three buttons has neither a label nor a callback.
    Module("QKActivity")
        .CallStatic("QKActivityShowPopup", {"Title", "Message", false, JavaStrings{"Yes", std::nullopt, "Later"},
                                            Proxy([&] { clicks.emplace_back("Yes"); }), nullptr,
                                            Proxy([&] { clicks.emplace_back("Later"); }), true});
    Step();
    EXPECT_TRUE(Interface::HasModalCanvas());
    // The button without a label yields no control, and the last button is listed first.
    EXPECT_THAT(Controls(), ElementsAre("Later", "Yes"));

    // This point is on neither button: the dialog has to stay open, and the list of clicks below
    // shows that no callback ran.
    Touch({5, 5});
    ASSERT_NE(phone.OpenDialog(), nullptr);
    Tap("Later");
    EXPECT_THAT(clicks, ElementsAre("Later"));
    EXPECT_EQ(phone.OpenDialog(), nullptr);
    EXPECT_FALSE(Interface::HasModalCanvas());
}

TEST_F(ThePhone, AVideoThatThePlayerClosesEarlyIsASkipAndIsReloaded) {
    std::vector<int> results;
    int clicks = 0;
    const JavaClass mediation = Module("QKMoPubManager");
    const auto onHidden = [&](int, int result, const std::string&, const std::string&) { results.push_back(result); };
    // The second callback receives the result when a video is hidden, the third counts the taps on
    // it; the other two are left out.
    mediation.CallStatic("QKMoPubSetAdCallbacks",
                         {nullptr, Proxy(onHidden), Proxy([&](int, const std::string&) { ++clicks; }), nullptr});
    mediation.CallStatic("QKMoPubManagerInit",
                         {JavaInts{1}, JavaStrings{"unit"}, nullptr, "{}", 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr});
    phone.SetAdMode(AdMode::Player);

    // Only the watching time differs between the rounds. Closing after about 2.5 seconds must give
    // result 2, after about 3.5 seconds result 1. The second round can work only if another video
    // was loaded after the first.
    for (const double seconds : {2.5, 3.5}) {
        Pass(1.0);
        mediation.CallStatic("QKMoPubManagerShowVideo");
        Pass(seconds);
        Tap("AdCard");
        Tap("CloseAd");
    }
    EXPECT_THAT(results, ElementsAre(2, 1));
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(Controls(), IsEmpty());
}

TEST_F(ThePhone, TheEventFileKeepsItsNewestWholeLinesWithinItsBound) {
    const JavaClass attribution = Module("QKAppsflyerManager");
    // The values alone come to 400 times 1000 characters, so the file's bound is tested with some
    // 400,000 bytes.
    for (int i = 0; i < 400; ++i) {
        attribution.CallStatic("QKAppsflyerLogRichEvent", {"event" + std::to_string(i), 1, JavaStrings{"key"},
                                                           JavaStrings{std::string(1000, 'x')}});
    }
    const std::string lines = ReadFile(phone.Attribution().EventFile()).value();
    EXPECT_LE(lines.size(), AttributionPlugin::kLargestFileSize);
    // Starting with a whole opening key shows that no line was cut in half at the front. With
    // event300 still there, at least the newest hundred events were kept.
    EXPECT_THAT(lines, AllOf(StartsWith(R"({"event":)"), HasSubstr("event300"), HasSubstr("event399")));
}

}  // namespace

}  // namespace desktop
