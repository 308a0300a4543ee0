/*
 * Declares the record of ad settings with its defaults, and the component that shows it.
 */
#pragma once

#include "sdk/web/abtest/demo/demo_base.h"

namespace sdk::AbTest::Demo::V2 {

struct GameTestData : AbTestRecord<GameTestData> {
    static void Describe(engine::TypeBuilder<GameTestData>& type);

    /// One line a member.
    std::string ToString() const;

    // Stays in force, like the other defaults, when no manifest arrives, so each has to be a value
    // the game can run with.
    int MinLevelForInterstitialShowing = 4;
    int MatchesBetweenInterstitials = 3;
    int DelayBetweenInterstitials = 60;
    int MinLevelForBannerShowing = 2;
    bool AllowsInterstitialAfterResult = false;
    bool AllowsInterstitialAfterBackground = false;
    bool AllowsInactivityInterstitial = false;
};

/// Shows manifest version 2.
class DemoController final : public DemoBase {
public:
    static void Describe(engine::TypeBuilder<DemoController>& type) { type.Name("V2.DemoController"); }

private:
    void OnCreated() override;
    void LogRecords() const override;
};

}  // namespace sdk::AbTest::Demo::V2
