/*
 * Draws the app id and two buttons; the first ends the application if `SetUserConsent` has not
 * been called before it is pressed.
 */
#include "sdk/ads/attribution/test_appsflyer.h"

#include "sdk/ads/attribution/qk_appsflyer_manager.h"
#include "sdk/ads/attribution/qk_appsflyer_settings.h"
#include "sdk/ads/debug_column.h"

namespace sdk {

void TestAppsflyer::OnGui() {
    // A new column for each pass starts the rows at the top again.
    DebugColumn column;
    column.Label(QKAppsflyerSettings::AppID());
    if (column.Button("Initialize ")) {
        QKAppsflyerManager::Initialize();
    }
    if (column.Button("Send Event = TEST")) {
        QKAppsflyerManager::LogEvent("TEST", "080");
    }
}

}  // namespace sdk
