/*
 * Works two debug views through the buttons they draw, without fixed coordinates. Show spawns a
 * view and finds its buttons by probing the middle column of the screen, Press taps one through
 * the input queue, and the tests then look at the Java calls, the log and the request to quit.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "sdk/ads/ads_test.h"

namespace sdk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class DebugViews : public AdsTest {
protected:
    /// Shows the view for a frame, and gives the centres of its buttons from the top down.
    std::vector<engine::Vector2> Show(const std::string& component) {
        Spawn(R"({"name": "View", "components": {")" + component + R"(": {}}})");
        Step();
        std::vector<engine::Vector2> centres;
        const float x = engine::Screen::Width() / 2.0f;
        std::optional<float> top;
        // Goes down in steps of one, so the first hit is a button's top and the next miss its end:
        // hits from 100 to 61 and a miss at 60 give the centre 80. The last step below 0 closes a
        // button that touches the lower edge. Two buttons without a gap between them would count
        // as one.
        for (float y = engine::Screen::Height(); y >= -1.0f; --y) {
            const bool isOnButton = engine::Gui::Current().HasButtonAt({x, y});
            if (isOnButton && !top) {
                top = y;
            } else if (!isOnButton && top) {
                centres.emplace_back(x, (*top + y) / 2.0f);
                top.reset();
            }
        }
        return centres;
    }

    void Press(engine::Vector2 at) {
        // Both halves of the tap are queued at once; the second that follows lets the view handle
        // them and an ad run.
        engine::Input::Current().QueueDown(at);
        engine::Input::Current().QueueUp(at);
        Pass(1.0);
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        std::ranges::transform(calls, std::back_inserter(methods), &engine::JavaCall::method);
        return methods;
    }
};

TEST_F(DebugViews, MediationViewStartsThePluginAndLogsItsEvents) {
    const auto buttons = Show("TestMoPub");
    // SetUserConsent, Initialize, then showing and hiding each kind of ad.
    ASSERT_EQ(buttons.size(), 6);
    // The order counts, as consent has to come before the start. Index 3, which hides the
    // interstitial, is left out.
    for (const int index : {0, 1, 2, 4, 5}) {
        Press(buttons[index]);
    }

    EXPECT_THAT(Methods(), IsSupersetOf({"QKMoPubSetUserConsent", "QKMoPubManagerInit",
                                         "QKMoPubManagerShowInterstitial", "QKMoPubShowBanner", "QKMoPubHideBanner"}));
    const auto lines = LogLines();
    EXPECT_THAT(lines, Contains("OnUserConsentStatusChange: Consent = True; Result = Success; Error = ;"));
    EXPECT_THAT(lines,
                Contains("OnMoPubAdShow: AdType = Interstitial; AdId = glamora-interstitial; Result = Success;"));
    EXPECT_THAT(lines, Contains(testing::StartsWith("OnImpressionDataReceive: AdType = Interstitial; ")));
}

TEST_F(DebugViews, AttributionViewRefusesToStartWithoutConsent) {
    const auto buttons = Show("TestAppsflyer");
    ASSERT_EQ(buttons.size(), 2);
    // Neither button gives consent. The start is refused with an error and a request to quit, yet
    // the event still reaches the plug-in.
    Press(buttons[0]);
    Press(buttons[1]);

    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                ElementsAre("You should call SetUserConsent method before Initialize!"));
    EXPECT_TRUE(App().IsQuitRequested());
    EXPECT_THAT(CallsOf("QKAppsflyerLogRichEvent"), ElementsAre(R"(["TEST",1,["af_param_1"],["080"]])"));
}

}  // namespace
}  // namespace sdk
